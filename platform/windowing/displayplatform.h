// SPDX-FileCopyrightText: 2026 The Orvessa Tarot developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace orvessa {

// Chooses X11 over native Wayland where both are there (a Wayland session
// with XWayland), unless the user chose a platform. The window places
// itself, has an outer size with the frame the window manager draws, and
// learns from the window manager's state who owns its size: all of that is
// X11's. Called before the application object exists.
void preferX11Platform();

} // namespace orvessa
