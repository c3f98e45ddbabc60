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

// The reading on the table and the catalogue it is read from, with no
// widgets: the window forwards the user's deals and turns here and shows
// what view() says. The switches are handed in by the caller, read from
// their check marks at the moment of the call, so the session keeps no copy
// that could disagree with the menu and toggling one changes nothing until
// the next deal or rendering.
class ReadingSession {
public:
    ReadingSession(RandomSource &random, const Clock &clock);

    // Fills the catalogue; the window does it once, at load.
    void loadCards();
    // A new reading, reseeded from the time of day, all three slots face
    // down; with duplicates allowed the same card may come up in more than
    // one slot.
    void deal(bool duplicatesAllowed);
    // Turns slot `index` face up. A face-up card stays face up.
    void turn(int index);
    // What slot `index` shows as the reading stands; a card whose flag says
    // so shows reversed only while reversal is allowed.
    SlotView view(int index, bool reversalAllowed) const;

    const ReadingState &state() const { return m_state; }
    const CardCatalogue &cards() const { return Cards; }

private:
    RandomSource &m_random;
    const Clock &m_clock;
    CardCatalogue Cards;
    ReadingState m_state;
};

} // namespace orvessa
