// SPDX-FileCopyrightText: 2026 The Orvessa Tarot developers
// SPDX-License-Identifier: GPL-3.0-or-later

// own
#include "picturetable.h"

// std
#include <array>
#include <cstdio>

namespace {

constexpr int kCardWidth = 200;
constexpr int kCardHeight = 240;
constexpr int kTileWidth = 106;
constexpr int kTileHeight = 79;

// The slots' green and the card's white must survive quantising untouched:
// the green corners have to match the slot they are painted on.
const Raster::Rgb kSlotGreen{0, 192, 0};
const Raster::Rgb kCardWhite{255, 255, 255};

constexpr std::array<const char *, 22> kNames{"THE FOOL",
                                              "THE MAGICIAN",
                                              "THE HIGH PRIESTESS",
                                              "THE EMPRESS",
                                              "THE EMPEROR",
                                              "THE HIEROPHANT",
                                              "THE LOVERS",
                                              "THE CHARIOT",
                                              "STRENGTH",
                                              "THE HERMIT",
                                              "THE WHEEL OF FORTUNE",
                                              "JUSTICE",
                                              "THE HANGED MAN",
                                              "DEATH",
                                              "TEMPERANCE",
                                              "THE DEVIL",
                                              "THE TOWER",
                                              "THE STAR",
                                              "THE MOON",
                                              "THE SUN",
                                              "JUDGEMENT",
                                              "THE WORLD"};

struct Limits {
    int tableSize;
    int maxColours;
};

// Colour-table size and colours used per face, as each slot of the image
// store holds it.
constexpr std::array<Limits, 22> kFaceLimits{
    {{256, 184}, {128, 92},  {32, 19},   {256, 256}, {256, 256}, {16, 16},  {256, 197}, {256, 256},
     {256, 225}, {256, 256}, {256, 247}, {256, 148}, {256, 253}, {64, 48},  {128, 119}, {256, 215},
     {256, 241}, {256, 216}, {256, 181}, {256, 213}, {256, 218}, {256, 256}}};

PictureSpec texture(const char *name, const char *label, int tableSize, int maxColours,
                    float dither, Raster::Rgb companion)
{
    PictureSpec spec;
    spec.kind = PictureSpec::Kind::Texture;
    spec.name = std::string(name) + ".gif";
    spec.source = std::string(name) + ".svg";
    spec.label = label;
    spec.width = kTileWidth;
    spec.height = kTileHeight;
    spec.tableSize = tableSize;
    spec.maxColours = maxColours;
    spec.dither = dither;
    spec.companion = companion;
    return spec;
}

} // namespace

const char *cardName(int face)
{
    return kNames.at(static_cast<std::size_t>(face));
}

std::string cardNumeral(int face)
{
    if (face == 0)
        return "0";
    static constexpr std::array<const char *, 10> ones{"",  "I",  "II",  "III",  "IV",
                                                       "V", "VI", "VII", "VIII", "IX"};
    static constexpr std::array<const char *, 3> tens{"", "X", "XX"};
    return std::string(tens.at(static_cast<std::size_t>(face / 10))) +
           ones.at(static_cast<std::size_t>(face % 10));
}

std::vector<PictureSpec> pictureTable()
{
    std::vector<PictureSpec> table;
    for (int i = 0; i < 22; ++i) {
        PictureSpec spec;
        spec.kind = PictureSpec::Kind::Face;
        char stem[16];
        std::snprintf(stem, sizeof stem, "%02d", i);
        spec.name = std::string("card") + stem + ".gif";
        spec.source = std::string("faces/") + stem + ".svg";
        spec.label = cardNumeral(i) + " " + kNames.at(static_cast<std::size_t>(i));
        spec.width = kCardWidth;
        spec.height = kCardHeight;
        spec.tableSize = kFaceLimits.at(static_cast<std::size_t>(i)).tableSize;
        spec.maxColours = kFaceLimits.at(static_cast<std::size_t>(i)).maxColours;
        spec.face = i;
        spec.fixedColours = {kSlotGreen, kCardWhite};
        table.push_back(spec);
    }

    PictureSpec back;
    back.name = "cardback.gif";
    back.source = "cardback.svg";
    back.label = "card back";
    back.width = kCardWidth;
    back.height = kCardHeight;
    back.tableSize = 256;
    back.maxColours = 139;
    back.fixedColours = {kSlotGreen, kCardWhite};
    back.symmetric = true;
    table.push_back(back);

    PictureSpec pitch = back;
    pitch.name = "cardpitch.gif";
    pitch.source = "cardpitch.svg";
    pitch.label = "demonstration card";
    pitch.tableSize = 8;
    pitch.maxColours = 6;
    pitch.symmetric = false;
    table.push_back(pitch);

    table.push_back(texture("fire", "Fire", 16, 15, 0.6f, {255, 119, 138}));
    table.push_back(texture("grass", "Grass", 8, 8, 0.8f, {105, 170, 133}));
    table.push_back(texture("sand", "Sand", 16, 10, 0.7f, {214, 190, 167}));
    table.push_back(texture("sky", "Sky", 16, 10, 0.7f, {187, 195, 217}));
    table.push_back(texture("water", "Water", 16, 15, 0.6f, {139, 215, 231}));
    return table;
}
