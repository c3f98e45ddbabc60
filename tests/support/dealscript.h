#pragma once

// std
#include <array>
#include <vector>

namespace orvessa::test {

// The values a ScriptedRandom hands a deal with duplicates allowed so that
// positions 0 to 2 get `cards`, reversed where `flags` is 1; every other
// position is upright and draws card 9.
std::vector<double> dealScript(std::array<int, 3> flags, std::array<int, 3> cards);

} // namespace orvessa::test
