// SPDX-FileCopyrightText: 2026 The Orvessa Tarot developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// std
#include <array>
#include <cstdint>
#include <vector>

// An 8-bit RGBA picture, rows top to bottom, not premultiplied.
class Raster {
public:
    using Rgb = std::array<int, 3>;

    Raster() = default;
    Raster(int width, int height);

    int width() const { return m_width; }
    int height() const { return m_height; }
    bool empty() const { return m_width == 0 || m_height == 0; }

    std::uint8_t *data() { return m_pixels.data(); }
    const std::uint8_t *data() const { return m_pixels.data(); }
    std::uint8_t *pixel(int x, int y) { return m_pixels.data() + offset(x, y); }
    const std::uint8_t *pixel(int x, int y) const { return m_pixels.data() + offset(x, y); }

    // Makes the picture exactly symmetric left-right and top-bottom by
    // averaging each pixel with its three mirror images. The rasteriser's
    // anti-aliasing is a little lopsided, so a symmetric drawing alone does
    // not give mirror-equal pixels.
    void symmetrise();

    // Mean colour over all pixels, used to compare a texture with the plain
    // colour the window shows beside it.
    Rgb averageColour() const;

    // How a texture's wrap-around edge compares with the steps between its
    // neighbouring columns (rows): `wrap` is the mean colour step from the
    // last line to the first, `fence` the largest step inside that is not
    // an outlier (upper quartile plus 1.5 interquartile ranges). A wrap
    // step beyond the fence shows as a seam when the picture is tiled.
    struct Seam {
        double wrap;
        double fence;
    };
    Seam columnSeam() const;
    Seam rowSeam() const;

private:
    std::size_t offset(int x, int y) const
    {
        return (static_cast<std::size_t>(y) * static_cast<std::size_t>(m_width) +
                static_cast<std::size_t>(x)) *
               4;
    }
    double columnStep(int left, int right) const;
    double rowStep(int top, int bottom) const;

    int m_width = 0;
    int m_height = 0;
    std::vector<std::uint8_t> m_pixels;
};
