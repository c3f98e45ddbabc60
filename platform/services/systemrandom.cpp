// SPDX-FileCopyrightText: 2026 The Orvessa Tarot developers
// SPDX-License-Identifier: GPL-3.0-or-later

// own
#include "platform/services/systemrandom.h"

// std
#include <bit>
#include <cstdint>

namespace orvessa {

void SystemRandom::seed(float value)
{
    // Every distinct seed, fraction of a second included, gives its own
    // sequence: the bits of the value are the engine's seed.
    m_engine.seed(std::bit_cast<std::uint32_t>(value));
}

double SystemRandom::next()
{
    // 53 random bits scaled into [0, 1): never 1, whatever the engine says.
    return static_cast<double>(m_engine() >> 11) * 0x1.0p-53;
}

} // namespace orvessa
