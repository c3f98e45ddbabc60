#pragma once

// own
#include "raster.h"

// std
#include <string>

// Writes the program's icon: one 32 x 32 image, 4 bits per pixel with the
// standard 16-colour palette, drawn in four greys, with a 1-bit mask.
class IconEncoder {
public:
    static constexpr int kSize = 32;
    static constexpr int kTransparentPixels = 247;
    static constexpr int kFileSize = 766;

    // `picture` is 32 x 32 with coverage in alpha. The kTransparentPixels
    // least covered pixels become transparent. Returns the icon as shown
    // (transparent pixels with alpha 0). Throws std::runtime_error when the
    // drawing does not fit that form.
    static Raster write(const Raster &picture, const std::string &path);
};
