// SPDX-FileCopyrightText: 2026 The Orvessa Tarot developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// own
#include "reading/cardinfo.h"
#include "reading/readingstate.h"
#include "reading/slotview.h"

namespace orvessa {

class Clock;
class RandomSource;
class ReadingOptions;

// The reading on the table and the catalogue it is read from, with no
// widgets: the window forwards the user's deals and turns here and shows
// what view() says. The options are read through the menu at the moment
// they matter, so toggling one changes nothing until the next deal or
// rendering.
class ReadingSession {
public:
    ReadingSession(const ReadingOptions &options, RandomSource &random, const Clock &clock);

    // Fills the catalogue; the window does it once, at load.
    void loadCards();
    // A new reading, reseeded from the time of day, all three slots face
    // down.
    void deal();
    // Turns slot `index` face up. A face-up card stays face up.
    void turn(int index);
    // What slot `index` shows as the reading and the Reversal option stand.
    SlotView view(int index) const;

    const ReadingState &state() const { return m_state; }
    const CardCatalogue &cards() const { return Cards; }

private:
    const ReadingOptions &m_options;
    RandomSource &m_random;
    const Clock &m_clock;
    CardCatalogue Cards;
    ReadingState m_state;
};

} // namespace orvessa
