// SPDX-FileCopyrightText: 2026 The Orvessa Tarot developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QMainWindow;

namespace orvessa::bench {

// What the program's window is measured against: a bare QMainWindow with
// the program's menus, at the size the program's window first shows at.
void addBareMenus(QMainWindow &window);

// A reference between the two: the bare window with the program's three
// column headings, in the program's face and size, and nothing else. What
// it costs beyond the bare window is what any window pays for drawing its
// first words in a face other than the menus'.
void addHeadings(QMainWindow &window);

} // namespace orvessa::bench
