// SPDX-FileCopyrightText: 2026 The Orvessa Tarot developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// own
#include "reading/cardinfo.h"
#include "reading/readingstate.h"

// Qt
#include <QString>

namespace orvessa {

// What one slot shows for the reading as it stands.
struct SlotView {
    bool faceUp = false;
    int card = 0;          // face up only
    bool reversed = false; // face up only
    QString number;
    QString name;
    QString orientation;
    QString meaning; // face up only; a face-down slot keeps its old text
};

// Decides what slot `index` shows. A face-up card shows reversed only when
// its flag is 0 and the Reversal option is checked at this moment.
SlotView viewSlot(const ReadingState &state, const CardCatalogue &cards, int index,
                  bool reversalChecked);

} // namespace orvessa
