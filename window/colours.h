// SPDX-FileCopyrightText: 2026 The Orvessa Tarot developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// std
#include <array>
#include <cstdint>
#include <string_view>

// The program's colours: the start colour, and each texture with the colour
// the window and the meaning boxes take with it. Plain C++ with no Qt,
// shared by the program and the art tool, so that a texture and its colour
// cannot drift apart.
// Colours are 0x00BBGGRR: red in the low byte, blue in the high byte.
namespace orvessa {

// The window, the slots and the meaning boxes at start-up (0, 192, 0). The
// card pictures keep this green in their corners so that they sit on the
// slot without a seam.
inline constexpr std::uint32_t StartColour = 0x00C000;

struct TextureFact {
    std::string_view file;    // the picture's stem, also its menu caption lower-cased
    std::string_view caption; // the Options > Background entry
    std::uint32_t companion;  // the tone the window and meaning boxes take with it
};

// In menu order, which is also the order of the image store's textures.
inline constexpr std::array<TextureFact, 5> Textures{{
    {"fire", "Fire", 0x8A77FF},   // 255, 119, 138
    {"grass", "Grass", 0x85AA69}, // 105, 170, 133
    {"sand", "Sand", 0xA7BED6},   // 214, 190, 167
    {"sky", "Sky", 0xD9C3BB},     // 187, 195, 217
    {"water", "Water", 0xE7D78B}, // 139, 215, 231
}};

inline constexpr int colourRed(std::uint32_t colour)
{
    return int(colour & 0xFF);
}
inline constexpr int colourGreen(std::uint32_t colour)
{
    return int((colour >> 8) & 0xFF);
}
inline constexpr int colourBlue(std::uint32_t colour)
{
    return int((colour >> 16) & 0xFF);
}

} // namespace orvessa
