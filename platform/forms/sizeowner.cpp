// SPDX-FileCopyrightText: 2026 The Orvessa Tarot developers
// SPDX-License-Identifier: GPL-3.0-or-later

// own
#include "platform/forms/sizeowner.h"

// std
#include <cstdlib>

namespace orvessa {

bool withinRounding(const QSize &asked, const QSize &confirmed)
{
    return std::abs(asked.width() - confirmed.width()) <= 1 &&
           std::abs(asked.height() - confirmed.height()) <= 1;
}

SizeOwnership windowManagerSides(const WindowManagerState &state, const SizeExchange &exchange)
{
    if (state.fullScreen || state.tiled ||
        (state.maximizedVertically && state.maximizedHorizontally)) {
        return {true, true};
    }
    // A default QSize is empty, so nothing counts as refused until both sizes are known. Asked
    // 800x600 and confirmed 800x602 is a refusal and hands over both sides, though the widths
    // agree; 801x599 is within rounding.
    const bool refused = !exchange.requestPending && !exchange.asked.isEmpty() &&
                         !exchange.confirmed.isEmpty() &&
                         !withinRounding(exchange.asked, exchange.confirmed);
    if (refused) {
        return {true, true};
    }
    // Horizontal maximizing fixes the width, vertical the height.
    return {state.maximizedHorizontally, state.maximizedVertically};
}

} // namespace orvessa
