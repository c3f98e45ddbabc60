// SPDX-FileCopyrightText: 2026 The Orvessa Tarot developers
// SPDX-License-Identifier: GPL-3.0-or-later

// own
#include "reading/readingsession.h"
#include "platform/clock.h"
#include "reading/catalogue.h"
#include "reading/deal.h"
#include "reading/readingoptions.h"

namespace orvessa {

ReadingSession::ReadingSession(const ReadingOptions &options, RandomSource &random,
                               const Clock &clock)
    : m_options(options), m_random(random), m_clock(clock)
{}

void ReadingSession::loadCards()
{
    LoadCards(Cards);
}

void ReadingSession::deal()
{
    dealReading(m_state, m_random, secondsSinceMidnight(m_clock.now()),
                m_options.duplicatesAllowed());
}

void ReadingSession::turn(int index)
{
    m_state.FaceUp[index] = -1;
}

SlotView ReadingSession::view(int index) const
{
    return viewSlot(m_state, Cards, index, m_options.reversalAllowed());
}

} // namespace orvessa
