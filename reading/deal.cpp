// SPDX-FileCopyrightText: 2026 The Orvessa Tarot developers
// SPDX-License-Identifier: GPL-3.0-or-later

// own
#include "reading/deal.h"
#include "platform/basics/rounding.h"
#include "platform/services/randomsource.h"

// std
#include <utility>

namespace orvessa {

void dealReading(ReadingState &state, RandomSource &random, float secondsSinceMidnight,
                 bool duplicatesAllowed)
{
    random.seed(secondsSinceMidnight);

    for (int i = 0; i < CardCount; ++i) {
        state.Drawn[i] = static_cast<qint16>(i);
        state.UprightDraw[i] = static_cast<qint16>(floorToInt(2 * random.next()));
    }

    if (duplicatesAllowed) {
        for (int i = 0; i < CardCount; ++i) {
            state.Drawn[i] = static_cast<qint16>(floorToInt(CardCount * random.next()));
        }
    } else {
        // j ranges over the whole deck at every step, not only i to 21: the
        // orders are not equally likely, but three cards never repeat.
        for (int i = 0; i < CardCount; ++i) {
            const int j = floorToInt(CardCount * random.next());
            std::swap(state.Drawn[i], state.Drawn[j]);
        }
    }

    state.FaceUp.fill(0);
}

} // namespace orvessa
