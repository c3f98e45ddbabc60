// SPDX-FileCopyrightText: 2026 The Orvessa Tarot developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// own
#include "reading/slotview.h"

// Qt
#include <QString>

namespace orvessa {

// What a screen reader says for card slot `index`: its position, and the
// card only once it has been turned over. A face-down slot must not give
// its card away, so its name never depends on the card it holds.
QString slotAccessibleName(int index, const SlotView &view);

// The name of the box under slot `index` that shows the card's meaning.
QString meaningAccessibleName(int index);

} // namespace orvessa
