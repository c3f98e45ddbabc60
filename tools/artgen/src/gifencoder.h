// SPDX-FileCopyrightText: 2026 The Orvessa Tarot developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// own
#include "raster.h"

// std
#include <string>
#include <vector>

// Reduces a picture to a small palette and encodes it as a bare GIF89a: one
// full-screen image, a global colour table of a fixed size, no extension
// blocks, not interlaced.
class GifEncoder {
public:
    struct Options {
        int tableSize = 256;
        int maxColours = 256;
        float dither = 0.0f;
        std::vector<Raster::Rgb> fixedColours;
    };

    // Puts the GIF file's bytes in `file` and returns the picture as the
    // GIF shows it (each pixel replaced by its palette colour). `path` names
    // the picture in errors. Throws std::runtime_error on failure.
    static Raster encode(const Raster &picture, const Options &options, const std::string &path,
                         std::vector<char> &file);

    // Distinct colours of an opaque picture.
    static int countColours(const Raster &picture);
};
