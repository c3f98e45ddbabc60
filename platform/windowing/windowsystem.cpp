// SPDX-FileCopyrightText: 2026 The Orvessa Tarot developers
// SPDX-License-Identifier: GPL-3.0-or-later

// own
#include "platform/windowing/windowsystem.h"
#include "platform/windowing/geometrywindowsystem.h"
#include "platform/windowing/x11windowsystem.h"

namespace orvessa {

std::unique_ptr<WindowSystem> WindowSystem::forWindow(QWidget *window)
{
    if (X11WindowSystem::runsOnX11()) {
        return std::make_unique<X11WindowSystem>(window);
    }
    return std::make_unique<GeometryWindowSystem>(window);
}

} // namespace orvessa
