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
constexpr std::array<std::array<std::uint8_t, 3>, 16> Palette{{{0, 0, 0},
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
constexpr std::array<std::uint8_t, 4> Greys{0, 8, 7, 15};

// Picks the grey closest in brightness. The weights add up to 1000, so white stays 255. The
// comparison is strict and Greys runs from dark to light, so a tie goes to the darker grey: luma
// 64 is as far from 0 as from 128 and gives black, 65 gives index 8. Alpha plays no part.
std::uint8_t nearestGrey(const std::uint8_t *rgba)
{
    const int luma = (rgba[0] * 299 + rgba[1] * 587 + rgba[2] * 114) / 1000;
    std::uint8_t best = Greys[0];
    int bestDistance = 1 << 30;
    for (std::uint8_t index : Greys) {
        // One channel is enough, because the greys have equal red, green and blue.
        const int d = std::abs(luma - Palette[index][0]);
        if (d < bestDistance) {
            bestDistance = d;
            best = index;
        }
    }
    return best;
}

// Collects the file's bytes with the low byte first, as the icon format stores numbers:
// u16(0x1234) adds 34, then 12. Wider values are split into halves, so the order is set in one
// place. take() moves the bytes out, so size() has to be read before it.
class ByteWriter {
public:
    void u8(unsigned v) { m_bytes.push_back(static_cast<char>(v & 0xFF)); }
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
    std::size_t size() const { return m_bytes.size(); }
    std::vector<char> take() { return std::move(m_bytes); }

private:
    std::vector<char> m_bytes;
};

} // namespace

Raster IconEncoder::encode(const Raster &picture, const std::string &path, std::vector<char> &file)
{
    // The loops below rely on this size: they read 1024 pixels and step through rows by 2 and by
    // 8.
    if (picture.width() != Size || picture.height() != Size) {
        throw std::runtime_error(path + ": the icon must be drawn at 32 x 32");
    }

    // Rank the pixels by coverage; ties go by position so the result is
    // always the same.
    std::vector<int> order(Size * Size);
    std::iota(order.begin(), order.end(), 0);
    // Alpha is the last of a pixel's four bytes, so pixel 5 has it at offset 23.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        return picture.data()[a * 4 + 3] < picture.data()[b * 4 + 3];
    });
    std::vector<bool> transparent(order.size(), false);
    // Exactly this many pixels are cleared whatever their coverage, which is why the cut is tested
    // next.
    for (int i = 0; i < TransparentPixels; ++i) {
        transparent[static_cast<std::size_t>(order[static_cast<std::size_t>(i)])] = true;
    }

    // The mask has to follow the drawing's own outline, not cut into it.
    const int lastClear = picture.data()[order[TransparentPixels - 1] * 4 + 3];
    const int firstSolid = picture.data()[order[TransparentPixels] * 4 + 3];
    // These are the two neighbours on either side of the cut, in rising order. Coverages of 40 and
    // 200 pass; 170 and 200 fail because a mostly covered pixel would vanish, and 0 and 90 fail
    // because a faint pixel would become solid.
    if (lastClear > 160 || firstSolid < 96) {
        throw std::runtime_error(path + ": the emblem's outline does not leave " +
                                 std::to_string(TransparentPixels) + " clear pixels (coverage " +
                                 std::to_string(lastClear) + " against " +
                                 std::to_string(firstSolid) + ")");
    }

    // Masked pixels are stored as black too, so only the visible ones can
    // show whether black is really drawn.
    std::vector<std::uint8_t> index(order.size(), 0);
    // Indexed by palette index, not by position in Greys, hence 16 places.
    std::array<bool, 16> used{};
    for (std::size_t i = 0; i < index.size(); ++i) {
        if (transparent[i]) {
            // Where the mask keeps the background, the colour is combined with it by XOR, so it
            // must be 0 to leave the background unchanged.
            index[i] = Greys[0];
        } else {
            index[i] = nearestGrey(picture.data() + i * 4);
            used[index[i]] = true;
        }
    }
    for (std::uint8_t g : Greys) {
        if (!used[g]) {
            throw std::runtime_error(path + ": the icon's visible pixels must use all four greys");
        }
    }

    // At 4 bits a pixel the colours take 512 bytes, at 1 bit the mask takes 128. Their rows are 16
    // and 4 bytes long, already multiples of four as bitmap rows must be, so no padding is
    // written.
    constexpr unsigned XorBytes = Size * Size / 2;
    constexpr unsigned AndBytes = Size * Size / 8;
    // Header, palette and both bitmaps: 40 + 64 + 512 + 128 = 744.
    constexpr unsigned ImageBytes = 40 + 16 * 4 + XorBytes + AndBytes;

    ByteWriter w;
    // Icon directory: one image.
    w.u16(0);
    // Type 1 marks an icon; the 1 after it is the image count.
    w.u16(1);
    w.u16(1);
    // Directory entry.
    w.u8(Size);
    w.u8(Size);
    w.u8(16); // palette entries
    w.u8(0);
    w.u16(1); // planes
    w.u16(4); // bits per pixel
    w.u32(ImageBytes);
    // Offset of the image data: it follows the 6-byte directory and its single 16-byte entry, so
    // it starts at 22.
    w.u32(6 + 16);
    // BITMAPINFOHEADER; the height counts the colour bitmap and the mask.
    w.u32(40);
    w.u32(Size);
    w.u32(Size * 2);
    w.u16(1);
    w.u16(4);
    // Zero means uncompressed.
    w.u32(0);
    w.u32(XorBytes + AndBytes);
    // Two resolutions, left unspecified, then the colours used and the important ones. Zero
    // colours used stands for all 16 that 4 bits can address, matching the palette that follows.
    w.u32(0);
    w.u32(0);
    w.u32(0);
    w.u32(0);
    for (const auto &c : Palette) {
        // Bitmap palettes store blue first and a zero last, so {128, 0, 0} is written as 0, 0,
        // 128, 0.
        w.u8(c[2]);
        w.u8(c[1]);
        w.u8(c[0]);
        w.u8(0);
    }
    // Both bitmaps run bottom-up; the high nibble is the left pixel.
    for (int y = Size - 1; y >= 0; --y) {
        for (int x = 0; x < Size; x += 2) {
            // A left pixel of 15 and a right one of 8 make 0xF8.
            w.u8(static_cast<unsigned>(index[static_cast<std::size_t>(y * Size + x)] << 4 |
                                       index[static_cast<std::size_t>(y * Size + x + 1)]));
        }
    }
    for (int y = Size - 1; y >= 0; --y) {
        for (int x = 0; x < Size; x += 8) {
            unsigned bits = 0;
            for (int b = 0; b < 8; ++b) {
                if (transparent[static_cast<std::size_t>(y * Size + x + b)]) {
                    // A set bit means transparent, and the leftmost pixel has the highest bit: if
                    // only the third of eight is clear, the byte is 0x20.
                    bits |= 0x80u >> b;
                }
            }
            w.u8(bits);
        }
    }
    // The 744 image bytes and the 22 before them make 766. The caller's vector is assigned only
    // after this, so a throw leaves it as it was.
    if (w.size() != FileSize) {
        throw std::runtime_error(path + ": icon came out at " + std::to_string(w.size()) +
                                 " bytes");
    }

    file = w.take();

    Raster shown(Size, Size);
    for (std::size_t i = 0; i < index.size(); ++i) {
        std::uint8_t *p = shown.data() + i * 4;
        for (int c = 0; c < 3; ++c) {
            p[c] = Palette[index[i]][static_cast<std::size_t>(c)];
        }
        // Masked pixels come back as black with alpha 0, just as the file stores them.
        p[3] = transparent[i] ? 0 : 255;
    }
    return shown;
}
