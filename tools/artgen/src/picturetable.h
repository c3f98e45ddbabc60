// SPDX-FileCopyrightText: 2026 The Orvessa Tarot developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// own
#include "raster.h"

// std
#include <string>
#include <vector>

// How many times the pictures' size the finer pictures are drawn.
inline constexpr int FinerScale = 2;

// One picture the program embeds, with the format its slot demands.
struct PictureSpec {
    enum class Kind { Face, Picture, Texture };

    Kind kind = Kind::Picture;
    std::string name;      // output file name, e.g. "card07.gif"
    std::string source;    // SVG source, relative to the source folder
    std::string label;     // caption on the contact sheet
    std::string finerName; // the same drawing at FinerScale as a PNG; empty for textures
    int width = 0;
    int height = 0;
    int tableSize = 0;  // entries in the global colour table (a power of two)
    int maxColours = 0; // distinct colours the pixels may use
    float dither = 0.0f;
    bool symmetric = false;                // must look the same mirrored either way
    int face = -1;                         // card index for faces
    Raster::Rgb companion{-1, -1, -1};     // plain colour shown beside a texture
    std::vector<Raster::Rgb> fixedColours; // colours the palette must keep exactly
};

// The card's name as the catalogue spells it and its number as printed.
std::string cardName(int face);
std::string cardNumeral(int face);

// All 29 pictures in the order of the image store: faces, back, pitch,
// textures.
std::vector<PictureSpec> pictureTable();
