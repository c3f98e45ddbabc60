// SPDX-FileCopyrightText: 2026 The Orvessa Tarot developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace orvessa {

// What the window manager says of a window's size through its state.
struct WindowManagerState {
    bool maximizedVertically = false;
    bool maximizedHorizontally = false;
    bool fullScreen = false;
    // Snapped to a screen edge or tiled, where the window manager says so.
    bool tiled = false;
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
// ways, full screen or snapped has the size it is given. So has one whose
// window manager refused the size the program asked for (see
// SizeNegotiation): tiling window managers set no state, they answer any
// request with the tile's size.
SizeOwnership sizeOwnershipFor(const WindowManagerState &state, bool refused);

} // namespace orvessa
