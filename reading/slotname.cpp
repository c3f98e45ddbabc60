// SPDX-FileCopyrightText: 2026 The Orvessa Tarot developers
// SPDX-License-Identifier: GPL-3.0-or-later

// own
#include "reading/slotname.h"

namespace orvessa {

namespace {

// Builds spoken names from a position word and, once the card is turned over, the texts of its
// view; an index other than 0 or 1 reads as Future.
QString position(int index)
{
    switch (index) {
    case 0:
        return QStringLiteral("Past");
    case 1:
        return QStringLiteral("Present");
    default:
        return QStringLiteral("Future");
    }
}

} // namespace

QString slotAccessibleName(int index, const SlotView &view)
{
    if (!view.faceUp) {
        return QStringLiteral("%1 card, face down").arg(position(index));
    }
    // One arg() call fills all three places in a single pass, so a percent sign in a card's name
    // is never taken for a place.
    QString name = QStringLiteral("%1 card: %2, %3").arg(position(index), view.number, view.name);
    if (view.reversed) {
        name += QStringLiteral(", reversed");
    }
    return name;
}

QString meaningAccessibleName(int index)
{
    return QStringLiteral("%1 meaning").arg(position(index));
}

} // namespace orvessa
