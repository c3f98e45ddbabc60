// SPDX-FileCopyrightText: 2026 The Orvessa Tarot developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// own
#include "reading/readingstate.h"

namespace orvessa {

class RandomSource;

// Draws a new reading: reseeds the generator with the time of day, draws an
// orientation flag for each of the 22 positions, then a card for each (any
// card when duplicates are allowed, otherwise by exchanges that keep the
// deck a permutation), and turns the three slots face down. A deal always
// takes exactly 44 values from the generator, 22 flags then 22 cards.
void dealReading(ReadingState &state, RandomSource &random, float secondsSinceMidnight,
                 bool duplicatesAllowed);

} // namespace orvessa
