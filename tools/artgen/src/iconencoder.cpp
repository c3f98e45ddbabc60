// SPDX-FileCopyrightText: 2026 The Orvessa Tarot developers
// SPDX-License-Identifier: GPL-3.0-or-later

// own
#include "iconencoder.h"

// std
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <numeric>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

// The standard 16-colour palette, in its customary order.
constexpr std::array<std::array<std::uint8_t, 3>, 16> kPalette{{{0, 0, 0},
                                                                {128, 0, 0},
                                                                {0, 128, 0},
                                                                {128, 128, 0},
                                                                {0, 0, 128},
                                                                {128, 0, 128},
                                                                {0, 128, 128},
                                                                {192, 192, 192},
                                                                {128, 128, 128},
                                                                {255, 0, 0},
                                                                {0, 255, 0},
                                                                {255, 255, 0},
                                                                {0, 0, 255},
                                                                {255, 0, 255},
                                                                {0, 255, 255},
                                                                {255, 255, 255}}};

// The four greys the icon is drawn in, as palette indices, darkest first.
constexpr std::array<std::uint8_t, 4> kGreys{0, 8, 7, 15};

std::uint8_t nearestGrey(const std::uint8_t *rgba)
{
    const int luma = (rgba[0] * 299 + rgba[1] * 587 + rgba[2] * 114) / 1000;
    std::uint8_t best = kGreys[0];
    int bestDistance = 1 << 30;
    for (std::uint8_t index : kGreys) {
        const int d = std::abs(luma - kPalette[index][0]);
        if (d < bestDistance) {
            bestDistance = d;
            best = index;
        }
    }
    return best;
}

class ByteWriter {
public:
    void u8(unsigned v) { bytes.push_back(static_cast<char>(v & 0xFF)); }
    void u16(unsigned v)
    {
        u8(v);
        u8(v >> 8);
    }
    void u32(std::uint32_t v)
    {
        u16(v & 0xFFFF);
        u16(v >> 16);
    }
    std::vector<char> bytes;
};

} // namespace

Raster IconEncoder::encode(const Raster &picture, const std::string &path, std::vector<char> &file)
{
    if (picture.width() != kSize || picture.height() != kSize)
        throw std::runtime_error(path + ": the icon must be drawn at 32 x 32");

    // Rank the pixels by coverage; ties go by position so the result is
    // always the same.
    std::vector<int> order(kSize * kSize);
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        return picture.data()[a * 4 + 3] < picture.data()[b * 4 + 3];
    });
    std::vector<bool> transparent(order.size(), false);
    for (int i = 0; i < kTransparentPixels; ++i)
        transparent[static_cast<std::size_t>(order[static_cast<std::size_t>(i)])] = true;

    // The mask has to follow the drawing's own outline, not cut into it.
    const int lastClear = picture.data()[order[kTransparentPixels - 1] * 4 + 3];
    const int firstSolid = picture.data()[order[kTransparentPixels] * 4 + 3];
    if (lastClear > 160 || firstSolid < 96)
        throw std::runtime_error(path + ": the emblem's outline does not leave " +
                                 std::to_string(kTransparentPixels) + " clear pixels (coverage " +
                                 std::to_string(lastClear) + " against " +
                                 std::to_string(firstSolid) + ")");

    // Masked pixels are stored as black too, so only the visible ones can
    // show whether black is really drawn.
    std::vector<std::uint8_t> index(order.size(), 0);
    std::array<bool, 16> used{};
    for (std::size_t i = 0; i < index.size(); ++i) {
        if (transparent[i]) {
            index[i] = kGreys[0];
        } else {
            index[i] = nearestGrey(picture.data() + i * 4);
            used[index[i]] = true;
        }
    }
    for (std::uint8_t g : kGreys)
        if (!used[g])
            throw std::runtime_error(path + ": the icon's visible pixels must use all four greys");

    constexpr unsigned xorBytes = kSize * kSize / 2;
    constexpr unsigned andBytes = kSize * kSize / 8;
    constexpr unsigned imageBytes = 40 + 16 * 4 + xorBytes + andBytes;

    ByteWriter w;
    // Icon directory: one image.
    w.u16(0);
    w.u16(1);
    w.u16(1);
    // Directory entry.
    w.u8(kSize);
    w.u8(kSize);
    w.u8(16); // palette entries
    w.u8(0);
    w.u16(1); // planes
    w.u16(4); // bits per pixel
    w.u32(imageBytes);
    w.u32(6 + 16);
    // BITMAPINFOHEADER; the height counts the colour bitmap and the mask.
    w.u32(40);
    w.u32(kSize);
    w.u32(kSize * 2);
    w.u16(1);
    w.u16(4);
    w.u32(0);
    w.u32(xorBytes + andBytes);
    w.u32(0);
    w.u32(0);
    w.u32(0);
    w.u32(0);
    for (const auto &c : kPalette) {
        w.u8(c[2]);
        w.u8(c[1]);
        w.u8(c[0]);
        w.u8(0);
    }
    // Both bitmaps run bottom-up; the high nibble is the left pixel.
    for (int y = kSize - 1; y >= 0; --y)
        for (int x = 0; x < kSize; x += 2)
            w.u8(static_cast<unsigned>(index[static_cast<std::size_t>(y * kSize + x)] << 4 |
                                       index[static_cast<std::size_t>(y * kSize + x + 1)]));
    for (int y = kSize - 1; y >= 0; --y)
        for (int x = 0; x < kSize; x += 8) {
            unsigned bits = 0;
            for (int b = 0; b < 8; ++b)
                if (transparent[static_cast<std::size_t>(y * kSize + x + b)])
                    bits |= 0x80u >> b;
            w.u8(bits);
        }
    if (w.bytes.size() != kFileSize)
        throw std::runtime_error(path + ": icon came out at " + std::to_string(w.bytes.size()) +
                                 " bytes");

    file = std::move(w.bytes);

    Raster shown(kSize, kSize);
    for (std::size_t i = 0; i < index.size(); ++i) {
        std::uint8_t *p = shown.data() + i * 4;
        for (int c = 0; c < 3; ++c)
            p[c] = kPalette[index[i]][static_cast<std::size_t>(c)];
        p[3] = transparent[i] ? 0 : 255;
    }
    return shown;
}
