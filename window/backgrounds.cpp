// SPDX-FileCopyrightText: 2026 The Orvessa Tarot developers
// SPDX-License-Identifier: GPL-3.0-or-later

// own
#include "window/backgrounds.h"
#include "window/colours.h"

// std
#include <array>
#include <cmath>

namespace orvessa {

namespace {

// The textures' captions and tones are shared with the art tool that draws
// them; the texture index is the image store's.
constexpr BackgroundEntry textureEntry(std::string_view name, int texture)
{
    const TextureFact &fact = Textures[static_cast<std::size_t>(texture)];
    return {name, fact.caption, static_cast<qint32>(fact.companion), texture};
}

// The plain colours are the program's own tones, not the pure colours their
// captions name.
constexpr std::array<BackgroundEntry, BackgroundCount> Entries = {{
    {"OpBackRed", "Red", 0x0033CC, NoTexture},         // 204, 51, 0
    {"OpBackGreen", "Green", StartColour, NoTexture},  // the start-up look
    {"OpBackYellow", "Yellow", 0x00CCFF, NoTexture},   // 255, 204, 0
    {"OpBackBlue", "Blue", 0xFF6666, NoTexture},       // 102, 102, 255
    {"OpBackMagenta", "Magenta", 0xFF33CC, NoTexture}, // 204, 51, 255
    {"OpBackCyan", "Cyan", 0xCCCC99, NoTexture},       // 153, 204, 204
    {"OpBackWhite", "White", 0xFFFFFF, NoTexture},
    textureEntry("OpBackFire", 0),
    textureEntry("OpBackGrass", 1),
    textureEntry("OpBackSand", 2),
    textureEntry("OpBackSky", 3),
    textureEntry("OpBackWater", 4),
}};

} // namespace

const BackgroundEntry &backgroundEntry(Background entry)
{
    return Entries.at(static_cast<std::size_t>(entry));
}

QColor colourFromValue(qint32 value)
{
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

std::vector<QPointF> tilePositions(float outerWidth, double outerHeight, float tileWidth,
                                   double tileHeight)
{
    // The rows are counted in 64 bits where a 16-bit counter would do for
    // the window sizes the resize limits allow: a maximized window is not
    // held to those limits, and on a tall or high-resolution screen a
    // 16-bit counter would pass 32767 and fail. The positions are the same.
    const qint64 tileH = static_cast<qint64>(std::nearbyint(tileHeight));
    const qint64 H = static_cast<qint64>(std::nearbyint(outerHeight));
    std::vector<QPointF> positions;
    if (tileWidth <= 0 || tileH <= 0) {
        return positions;
    }
    // The columns step in single precision, as the width is kept.
    for (float X = 0; X <= outerWidth; X += tileWidth) {
        for (qint64 Y = 0; Y <= H; Y += tileH) {
            positions.emplace_back(X, static_cast<double>(Y));
        }
    }
    return positions;
}

} // namespace orvessa
