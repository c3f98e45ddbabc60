// SPDX-FileCopyrightText: 2026 The Orvessa Tarot developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace orvessa {

// The two switches the reading obeys. Their check marks in the Options menu
// are their only store, so the session asks each time it needs one rather
// than keeping a copy that could disagree with the menu.
class ReadingOptions {
public:
    virtual ~ReadingOptions() = default;
    // Whether a card whose flag says so shows reversed, asked at every
    // rendering of a face-up slot.
    virtual bool reversalAllowed() const = 0;
    // Whether the same card may come up in more than one slot, asked when a
    // deal runs.
    virtual bool duplicatesAllowed() const = 0;
};

} // namespace orvessa
