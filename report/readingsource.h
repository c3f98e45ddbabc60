// SPDX-FileCopyrightText: 2026 The Orvessa Tarot developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// own
#include "report/readingreport.h"

// Qt
#include <QString>

namespace orvessa {

// Where the save dialog reads the reading from: what the main window shows
// at the moment of saving, not the reading behind it, so a face-down slot
// reports the meaning its box still holds and the Help demonstration
// reports its own captions.
class ReadingSource {
public:
    virtual ~ReadingSource() = default;
    virtual QString caption() const = 0;
    // The number, name and orientation labels and the meaning box of slot
    // `index`, as they stand.
    virtual SlotTexts slotTexts(int index) const = 0;
};

} // namespace orvessa
