// SPDX-FileCopyrightText: 2026 The Orvessa Tarot developers
// SPDX-License-Identifier: GPL-3.0-or-later

// own
#include "support/scriptedrandom.h"

namespace orvessa::test {

double ScriptedRandom::next()
{
    // Past the end of the script the values repeat from the start, so a
    // test that does not care about the cards can give a short list.
    const double value = m_values.empty() ? 0.0 : m_values[m_draws % m_values.size()];
    ++m_draws;
    return value;
}

} // namespace orvessa::test
