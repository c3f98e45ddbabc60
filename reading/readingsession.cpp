// SPDX-FileCopyrightText: 2026 The Orvessa Tarot developers
// SPDX-License-Identifier: GPL-3.0-or-later

// own
#include "reading/readingsession.h"
#include "platform/basics/timeofday.h"
#include "platform/services/clock.h"
#include "reading/catalogue.h"
#include "reading/deal.h"

namespace orvessa {

// Keeps one catalogue and one reading, and hands the work on them to free functions. The generator
// and the clock are held by reference, so both must outlive the session.
ReadingSession::ReadingSession(RandomSource &random, const Clock &clock)
    : m_random(random), m_clock(clock)
{}

void ReadingSession::loadCards()
{
    LoadCards(Cards);
}

void ReadingSession::deal(bool duplicatesAllowed)
{
    dealReading(m_state, m_random, secondsSinceMidnight(m_clock.now()), duplicatesAllowed);
}

void ReadingSession::turn(int index)
{
    // The index is not checked and must be 0 to 2.
    m_state.FaceUp[index] = -1;
}

SlotView ReadingSession::view(int index, bool reversalAllowed) const
{
    return viewSlot(m_state, Cards, index, reversalAllowed);
}

} // namespace orvessa
