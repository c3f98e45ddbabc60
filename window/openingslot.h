// SPDX-FileCopyrightText: 2026 The Orvessa Tarot developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// own
#include "platform/forms/twips.h"

// Qt
#include <QSize>

// std
#include <cmath>

namespace orvessa {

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

// The device pixels the card back is stretched to in a slot as the window
// opens at 96 dpi and one device pixel per logical pixel. The first frame
// shows the back at this size in all three slots, so the build scales it
// ahead; at any other size it is scaled as it is painted.
inline QSize openingCardBackPixels(const QSize &back)
{
    constexpr double TwipsPerPixel = TwipsPerInch / 96.0;
    const auto side = [](int picture) {
        const double box = (picture + 2 * BackBorder) * TwipsPerPixel;
        return static_cast<int>(std::lround(openingSlotTwips(box) / TwipsPerPixel));
    };
    return {side(back.width()), side(back.height())};
}

} // namespace orvessa
