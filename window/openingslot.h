// SPDX-FileCopyrightText: 2026 The Orvessa Tarot developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// std
#include <cmath>

namespace orvessa {

// The slots' top edge in twips as laid out; the captions lie above it.
inline constexpr double SlotTop = 1080;

// The card back's box: the picture with a border of this many pixels round
// it.
inline constexpr int BackBorder = 2;

// The slots open at this share of the card back's box, a little narrower
// and taller than the picture itself.
inline constexpr double OpeningSlotShare = 0.86;

// A slot's side as the window opens, in twips, for the box's side in twips.
inline float openingSlotTwips(double boxTwips)
{
    return static_cast<float>(boxTwips * OpeningSlotShare);
}

// The device pixels a picture painted over a whole opening slot covers
// along that side, at this many device pixels per logical pixel, rounded
// as the drawing surfaces round them.
inline int openingSlotDevicePixels(double boxTwips, double devicePixelRatio, double twipsPerPixel)
{
    return static_cast<int>(
        std::lround(openingSlotTwips(boxTwips) * devicePixelRatio / twipsPerPixel));
}

} // namespace orvessa
