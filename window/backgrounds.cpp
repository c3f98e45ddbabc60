// SPDX-FileCopyrightText: 2026 The Orvessa Tarot developers
// SPDX-License-Identifier: GPL-3.0-or-later

// own
#include "window/backgrounds.h"

// std
#include <array>
#include <cmath>

namespace orvessa {

namespace {

// The plain colours are the program's own tones, not the pure colours their
// captions name.
constexpr std::array<BackgroundEntry, BackgroundCount> Entries = {{
    {0x0033CC, NoTexture}, // Red: 204, 51, 0
    {0x00C000, NoTexture}, // Green: 0, 192, 0, the start-up colour
    {0x00CCFF, NoTexture}, // Yellow: 255, 204, 0
    {0xFF6666, NoTexture}, // Blue: 102, 102, 255
    {0xFF33CC, NoTexture}, // Magenta: 204, 51, 255
    {0xCCCC99, NoTexture}, // Cyan: 153, 204, 204
    {0xFFFFFF, NoTexture}, // White
    {0x8A77FF, 0},         // Fire: 255, 119, 138
    {0x85AA69, 1},         // Grass: 105, 170, 133
    {0xA7BED6, 2},         // Sand: 214, 190, 167
    {0xD9C3BB, 3},         // Sky: 187, 195, 217
    {0xE7D78B, 4},         // Water: 139, 215, 231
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
