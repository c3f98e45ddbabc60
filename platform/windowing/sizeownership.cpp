// SPDX-FileCopyrightText: 2026 The Orvessa Tarot developers
// SPDX-License-Identifier: GPL-3.0-or-later

// own
#include "platform/windowing/sizeownership.h"

namespace orvessa {

SizeOwnership sizeOwnershipFor(const WindowManagerState &state, bool refused)
{
    if (refused || state.fullScreen || state.tiled ||
        (state.maximizedVertically && state.maximizedHorizontally)) {
        return {true, true};
    }
    return {state.maximizedHorizontally, state.maximizedVertically};
}

} // namespace orvessa
