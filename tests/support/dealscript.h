// SPDX-FileCopyrightText: 2026 The Orvessa Tarot developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// std
#include <array>
#include <vector>

namespace orvessa::test {

// The values a ScriptedRandom hands a deal with duplicates allowed so that
// positions 0 to 2 get `cards` and their orientation flags `flags` (1
// upright, 0 reversed while Reversal is checked); every other position is
// upright and draws card 9.
std::vector<double> dealScript(std::array<int, 3> flags, std::array<int, 3> cards);

} // namespace orvessa::test
