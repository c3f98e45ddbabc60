// SPDX-FileCopyrightText: 2026 The Orvessa Tarot developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// own
#include "reading/cardinfo.h"

// std
#include <array>

class QWidget;

namespace orvessa {
class PictureBox;
}

namespace orvessa::bench {

// The window keeps its slots to itself: the benchmarks find them as a
// screen reader does, by the names they read out ("Past card, ..."), in
// slot order.
std::array<PictureBox *, SlotCount> cardSlots(const QWidget &window);

// Turns a slot as the keyboard does.
void turn(PictureBox &slot);

} // namespace orvessa::bench
