// SPDX-FileCopyrightText: 2026 The Orvessa Tarot developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Qt
#include <QImage>

namespace orvessa {

// A picture decoded at build time from a file of the image store, so that
// start-up shows it without decoding it. The file stays the one source.
struct CompiledPicture {
    int width;
    int height;
    int bytesPerLine;
    QImage::Format format;
    const uchar *bits;

    // The pixels as an image that shares them, never copying them.
    QImage image() const { return QImage(bits, width, height, bytesPerLine, format); }
};

// The card back, as the drawing surfaces hold pixels, and its finer
// drawing scaled as it covers a slot of the opening window at two device
// pixels per logical pixel; the window icon as its file decodes.
extern const CompiledPicture CompiledCardBack;
extern const CompiledPicture CompiledOpeningFinerCardBack;
extern const CompiledPicture CompiledIcon;

} // namespace orvessa
