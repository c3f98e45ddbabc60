// SPDX-FileCopyrightText: 2026 The Orvessa Tarot developers
// SPDX-License-Identifier: GPL-3.0-or-later

// own
#include "support/dealscript.h"
#include "reading/cardinfo.h"

namespace orvessa::test {

std::vector<double> dealScript(std::array<int, 3> flags, std::array<int, 3> cards)
{
    // A deal draws every position's orientation first, then every card.
    std::vector<double> values;
    for (int i = 0; i < CardCount; ++i) {
        values.push_back(i < 3 ? (flags[i] + 0.5) / 2 : 0.75);
    }
    for (int i = 0; i < CardCount; ++i) {
        values.push_back(((i < 3 ? cards[i] : 9) + 0.5) / CardCount);
    }
    return values;
}

} // namespace orvessa::test
