// SPDX-FileCopyrightText: 2026 The Orvessa Tarot developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Qt
#include <QImage>

// std
#include <functional>
#include <utility>

namespace orvessa {

// A picture as a surface is handed it: the drawing itself, carrying the same
// drawing at twice its size for screens with more device pixels than
// logical ones. Whoever holds the picture knows whether it has one; the
// surface only paints what it is given. Any image is a picture without.
class Picture : public QImage {
public:
    // Gives the finer drawing when it is first wanted, so that a screen at
    // one device pixel per logical pixel never decodes it.
    using FinerDrawing = std::function<const QImage &()>;

    Picture() = default;
    // Implicit, as any image is a picture.
    Picture(const QImage &image) : QImage(image) {}
    Picture(const QImage &image, FinerDrawing finer) : QImage(image), m_finer(std::move(finer)) {}

    // The finer drawing, or a null image when the picture has none.
    QImage finer() const { return m_finer ? m_finer() : QImage(); }
    // The drawing to show at this many device pixels per logical pixel: at
    // one the picture itself is exact; above that, enlarging it would look
    // soft beside the text.
    QImage forRatio(qreal devicePixelRatio) const
    {
        if (devicePixelRatio > 1.0) {
            if (QImage drawing = finer(); !drawing.isNull()) {
                return drawing;
            }
        }
        return *this;
    }

private:
    FinerDrawing m_finer;
};

} // namespace orvessa
