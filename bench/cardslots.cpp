// SPDX-FileCopyrightText: 2026 The Orvessa Tarot developers
// SPDX-License-Identifier: GPL-3.0-or-later

// own
#include "bench/cardslots.h"
#include "platform/controls/picturebox.h"

// Qt
#include <QCoreApplication>
#include <QKeyEvent>

namespace orvessa::bench {

// Matches the window's picture boxes, at any depth, by the start of their accessible names. An
// entry stays null if no name matches; if several do, the last one found wins.
std::array<PictureBox *, SlotCount> cardSlots(const QWidget &window)
{
    static const std::array<QLatin1String, SlotCount> headings{
        QLatin1String("Past"), QLatin1String("Present"), QLatin1String("Future")};
    std::array<PictureBox *, SlotCount> found{};
    for (auto *slot : window.findChildren<PictureBox *>()) {
        for (int i = 0; i < SlotCount; ++i) {
            // The space ends the word, so "Pastel" would not match "Past".
            if (slot->accessibleName().startsWith(headings.at(i) + QLatin1Char(' '))) {
                found.at(i) = slot;
            }
        }
    }
    return found;
}

// Delivers the key press directly and synchronously, without needing keyboard focus; no release
// follows.
void turn(PictureBox &slot)
{
    QKeyEvent space(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier);
    QCoreApplication::sendEvent(&slot, &space);
}

} // namespace orvessa::bench
