// SPDX-FileCopyrightText: 2026 The Orvessa Tarot developers
// SPDX-License-Identifier: GPL-3.0-or-later

// own
#include "picturetable.h"
#include "reading/cardnames.h"
#include "window/colours.h"

// std
#include <array>
#include <cstdint>
#include <cstdio>
#include <iterator>

namespace {

constexpr int CardWidth = 200;
constexpr int CardHeight = 240;
constexpr int TileWidth = 106;
constexpr int TileHeight = 79;

Raster::Rgb rgb(std::uint32_t colour)
{
    return {orvessa::colourRed(colour), orvessa::colourGreen(colour), orvessa::colourBlue(colour)};
}

// The slots' green and the card's white must survive quantising untouched:
// the green corners have to match the slot they are painted on.
const Raster::Rgb SlotGreen = rgb(orvessa::StartColour);
const Raster::Rgb CardWhite{255, 255, 255};

struct TextureFormat {
    int tableSize;
    int maxColours;
    float dither;
    // The flat tones of the emblem (and of the flames), kept exact so that
    // dithering leaves their edges alone.
    std::vector<Raster::Rgb> flat;
};

struct Limits {
    int tableSize;
    int maxColours;
};

// Colour-table size and colours used per face, as each slot of the image
// store holds it.
constexpr std::array<Limits, 22> FaceLimits{
    {{256, 184}, {128, 92},  {32, 19},   {256, 256}, {256, 256}, {16, 16},  {256, 197}, {256, 256},
     {256, 225}, {256, 256}, {256, 247}, {256, 148}, {256, 253}, {64, 48},  {128, 119}, {256, 215},
     {256, 241}, {256, 216}, {256, 181}, {256, 213}, {256, 218}, {256, 256}}};

// The texture's names and companion colour are the program's; only the
// format is the tool's.
PictureSpec texture(const orvessa::TextureFact &fact, const TextureFormat &format)
{
    PictureSpec spec;
    spec.kind = PictureSpec::Kind::Texture;
    spec.name = std::string(fact.file) + ".gif";
    spec.source = std::string(fact.file) + ".svg";
    spec.label = std::string(fact.caption);
    spec.width = TileWidth;
    spec.height = TileHeight;
    spec.tableSize = format.tableSize;
    spec.maxColours = format.maxColours;
    spec.dither = format.dither;
    spec.companion = rgb(fact.companion);
    spec.fixedColours = format.flat;
    return spec;
}

} // namespace

std::string cardName(int face)
{
    return std::string(orvessa::CardNames.at(static_cast<std::size_t>(face)));
}

std::string cardNumeral(int face)
{
    if (face == 0) {
        return "0";
    }
    static constexpr std::array<const char *, 10> Ones{"",  "I",  "II",  "III",  "IV",
                                                       "V", "VI", "VII", "VIII", "IX"};
    static constexpr std::array<const char *, 3> Tens{"", "X", "XX"};
    return std::string(Tens.at(static_cast<std::size_t>(face / 10))) +
           Ones.at(static_cast<std::size_t>(face % 10));
}

std::vector<PictureSpec> pictureTable()
{
    std::vector<PictureSpec> table;
    for (int i = 0; i < orvessa::CardCount; ++i) {
        PictureSpec spec;
        spec.kind = PictureSpec::Kind::Face;
        char stem[16];
        std::snprintf(stem, sizeof stem, "%02d", i);
        spec.name = std::string("card") + stem + ".gif";
        spec.finerName = std::string("card") + stem + "@2x.png";
        spec.source = std::string("faces/") + stem + ".svg";
        spec.label = cardNumeral(i) + " " + cardName(i);
        spec.width = CardWidth;
        spec.height = CardHeight;
        spec.tableSize = FaceLimits.at(static_cast<std::size_t>(i)).tableSize;
        spec.maxColours = FaceLimits.at(static_cast<std::size_t>(i)).maxColours;
        spec.face = i;
        spec.fixedColours = {SlotGreen, CardWhite};
        table.push_back(spec);
    }

    PictureSpec back;
    back.name = "cardback.gif";
    back.finerName = "cardback@2x.png";
    back.source = "cardback.svg";
    back.label = "card back";
    back.width = CardWidth;
    back.height = CardHeight;
    back.tableSize = 256;
    back.maxColours = 139;
    back.fixedColours = {SlotGreen, CardWhite};
    back.symmetric = true;
    table.push_back(back);

    PictureSpec pitch = back;
    pitch.name = "cardpitch.gif";
    pitch.finerName = "cardpitch@2x.png";
    pitch.source = "cardpitch.svg";
    pitch.label = "demonstration card";
    pitch.tableSize = 8;
    pitch.maxColours = 6;
    // With so few colours the quantiser would spend them on the red's edges
    // and leave the lettering two-tone; two tints of ink keep it smooth.
    pitch.fixedColours = {SlotGreen,
                          CardWhite,
                          Raster::Rgb{0xd4, 0x2a, 0x1e},
                          Raster::Rgb{0x2a, 0x21, 0x1b},
                          Raster::Rgb{0x7f, 0x79, 0x76},
                          Raster::Rgb{0xc4, 0xc1, 0xbf}};
    pitch.symmetric = false;
    table.push_back(pitch);

    // In the order of orvessa::Textures.
    const TextureFormat formats[] = {
        {16,
         15,
         0.3f,
         {{0xe8, 0x24, 0x7c},
          {0xf6, 0x48, 0x38},
          {0xff, 0x8a, 0x44},
          {0xff, 0xf4, 0xf4},
          {0xff, 0xb4, 0xe0},
          {0xff, 0xe8, 0xe4},
          {0xa8, 0x18, 0x2c},
          {0xff, 0xd2, 0x7a}}},
        {8, 8, 0.8f, {{0x4e, 0x8f, 0x68}, {0x24, 0x57, 0x3a}, {0xbf, 0xe6, 0xcb}}},
        {16, 10, 0.7f, {{0xcd, 0xb2, 0x96}, {0x8f, 0x70, 0x5a}, {0xf7, 0xeb, 0xdb}}},
        {16,
         10,
         0.7f,
         {{0xc5, 0xcd, 0xe2}, {0xdf, 0xe4, 0xf0}, {0xff, 0xff, 0xff}, {0x8c, 0x97, 0xb6}}},
        {16,
         15,
         0.6f,
         {{0x96, 0xdc, 0xec}, {0xb6, 0xec, 0xf4}, {0xe4, 0xfa, 0xfd}, {0x3a, 0x9f, 0xb8}}},
    };
    static_assert(std::size(formats) == orvessa::Textures.size());
    for (std::size_t t = 0; t < orvessa::Textures.size(); ++t) {
        table.push_back(texture(orvessa::Textures[t], formats[t]));
    }
    return table;
}
