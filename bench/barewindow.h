// SPDX-FileCopyrightText: 2026 The Orvessa Tarot developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QMainWindow;

namespace orvessa::bench {

// What the program's window is measured against: a bare QMainWindow with
// the program's menus, at the size the program's window first shows at.
void addBareMenus(QMainWindow &window);

} // namespace orvessa::bench
