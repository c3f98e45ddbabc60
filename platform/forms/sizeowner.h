// SPDX-FileCopyrightText: 2026 The Orvessa Tarot developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Qt
#include <QSize>

namespace orvessa {

// What the window manager says of a window's size through its state.
struct WindowManagerState {
    bool maximizedVertically = false;
    bool maximizedHorizontally = false;
    bool fullScreen = false;
    // Snapped to a screen edge or tiled, where the window manager says so.
    bool tiled = false;
};

// The sizes the program and the window manager last exchanged, in window
// pixels. `asked` is empty until the program has asked for a size.
struct SizeExchange {
    QSize asked;
    QSize confirmed;
    bool requestPending = false;
};

// The sides of the window's size its window manager decides; the program
// decides the others.
struct SizeOwnership {
    bool width = false;
    bool height = false;

    bool any() const { return width || height; }
    friend bool operator==(const SizeOwnership &, const SizeOwnership &) = default;
};

// Who decides the window's size. A window maximized one way has that side
// from its window manager and may still set the other; one maximized both
// ways, full screen, snapped or tiled has the size it is given. Tiling
// window managers set no state for it; they answer any size the program
// asks for with the tile's size, so a confirmed size more than a pixel
// away from the one asked for hands them the whole size. While a request
// is still on its way nothing is known yet, and a pixel either way is the
// window manager's rounding, not a refusal.
SizeOwnership windowManagerSides(const WindowManagerState &state, const SizeExchange &exchange);

// Whether the confirmed size is the asked one give or take the pixel of
// rounding a window manager may add.
bool withinRounding(const QSize &asked, const QSize &confirmed);

} // namespace orvessa
