// SPDX-FileCopyrightText: 2026 The Orvessa Tarot developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// own
#include "raster.h"

// std
#include <string>
#include <vector>

// Encodes the program's icon: one 32 x 32 image, 4 bits per pixel with the
// standard 16-colour palette, drawn in four greys, with a 1-bit mask.
class IconEncoder {
public:
    static constexpr int Size = 32;
    static constexpr int TransparentPixels = 247;
    static constexpr int FileSize = 766;

    // `picture` is 32 x 32 with coverage in alpha. The TransparentPixels
    // least covered pixels become transparent. Puts the icon file's bytes in
    // `file` and returns the icon as shown (transparent pixels with alpha
    // 0); `path` names it in errors. Throws std::runtime_error when the
    // drawing does not fit that form.
    static Raster encode(const Raster &picture, const std::string &path, std::vector<char> &file);
};
