// SPDX-FileCopyrightText: 2026 The Orvessa Tarot developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// own
#include "raster.h"

// std
#include <string>
#include <vector>

// Encodes an opaque picture as a true-colour PNG, for the finer pictures
// shown on screens with more than one device pixel per logical pixel. No
// palette: there is nothing to dither, so thin lines and small lettering
// come out as the vector source draws them.
class PngEncoder {
public:
    // Puts the PNG file's bytes in `file`; `path` names the picture in
    // errors. Throws std::runtime_error on failure.
    static void encode(const Raster &picture, const std::string &path, std::vector<char> &file);
};
