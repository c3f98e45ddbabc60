// SPDX-FileCopyrightText: 2026 The Orvessa Tarot developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Qt
#include <QColor>
#include <QPointF>
#include <QtGlobal>

// std
#include <string_view>
#include <vector>

namespace orvessa {

// The entries of Options > Background, in menu order.
enum class Background {
    Red,
    Green,
    Yellow,
    Blue,
    Magenta,
    Cyan,
    White,
    Fire,
    Grass,
    Sand,
    Sky,
    Water
};

inline constexpr int BackgroundCount = 12;
inline constexpr int NoTexture = -1;

// One entry of Options > Background: the menu builds itself from these, and
// choosing the entry gives the window and the meaning boxes the colour and,
// for the last five, tiles a texture of the image store over the window. A
// texture entry's colour is a tone of the texture, so the meaning boxes
// match it.
struct BackgroundEntry {
    std::string_view name;    // the menu entry's name in the window's design
    std::string_view caption; // as the menu shows it
    qint32 colour;            // 0x00BBGGRR
    int texture;              // index of Deck::BackGnd, or NoTexture
};

const BackgroundEntry &backgroundEntry(Background entry);

// A colour value as the program carries it: red in the low byte, green in
// the middle byte, blue in the high byte.
QColor colourFromValue(qint32 value);

// Where the tiles go for a window of the given outer size: columns from
// left to right, each from the top down, at multiples of the tile size
// while they do not pass the bound (both ends inclusive, so a bound that is
// an exact multiple gets a tile starting on it). Heights are rounded to
// whole twips, ties to even. The outer size is larger than the drawing
// area, so the last column and row always reach past its edges.
std::vector<QPointF> tilePositions(float outerWidth, double outerHeight, float tileWidth,
                                   double tileHeight);

} // namespace orvessa
