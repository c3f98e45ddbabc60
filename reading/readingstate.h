// SPDX-FileCopyrightText: 2026 The Orvessa Tarot developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// own
#include "reading/cardinfo.h"

// Qt
#include <QtGlobal>

// std
#include <array>

namespace orvessa {

// The reading on the table. Drawn holds the card at each of the 22 deck
// positions, the first three being the Past, Present and Future slots.
// UprightDraw is 1 where the card always shows upright and 0 where it shows
// reversed while the Reversal option is checked. FaceUp is -1 for a slot
// whose card has been turned over, 0 while it lies face down.
struct ReadingState {
    std::array<qint16, CardCount> Drawn{};
    std::array<qint16, CardCount> UprightDraw{};
    std::array<qint16, SlotCount> FaceUp{};
};

} // namespace orvessa
