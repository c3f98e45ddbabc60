// SPDX-FileCopyrightText: 2026 The Orvessa Tarot developers
// SPDX-License-Identifier: GPL-3.0-or-later

// own
#include "reading/slotview.h"

namespace orvessa {

// Turns the stored reading into the texts of one slot, changing nothing; index must be 0 to 2.
SlotView viewSlot(const ReadingState &state, const CardCatalogue &cards, int index,
                  bool reversalChecked)
{
    SlotView view;
    if (state.FaceUp[index] == 0) {
        // The default view has empty texts, so a face-down card is not given away.
        return view;
    }
    const int card = state.Drawn[index];
    const bool reversed = state.UprightDraw[index] == 0 && reversalChecked;
    const int orientation = reversed ? Reversed : Upright;
    view.faceUp = true;
    view.card = card;
    view.reversed = reversed;
    view.number = QString::number(card);
    view.name = cards[card].Name;
    view.orientation = reversed ? QStringLiteral("Reversed") : QString();
    // The slot picks the text too: card 5 reversed in slot 2 takes Meaning[Reversed][2].
    view.meaning = cards[card].Meaning[orientation][index];
    return view;
}

} // namespace orvessa
