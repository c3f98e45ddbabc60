// SPDX-FileCopyrightText: 2026 The Orvessa Tarot developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// own
#include "reading/cardnames.h"

// Qt
#include <QString>

// std
#include <array>

namespace orvessa {

inline constexpr int SlotCount = 3;

// Orientation index, the first index of a card's meaning table.
inline constexpr int Reversed = 0;
inline constexpr int Upright = 1;

// One card of the Major Arcana. The record's index in the catalogue is the
// card's identity and equals Number; the same index names its face picture.
struct CardInfo {
    qint16 Number = 0;
    QString Name;
    // Meaning[orientation][position]: orientation 0 reversed, 1 upright;
    // position 0 Past, 1 Present, 2 Future (the slot index).
    std::array<std::array<QString, SlotCount>, 2> Meaning;
};

using CardCatalogue = std::array<CardInfo, CardCount>;

} // namespace orvessa
