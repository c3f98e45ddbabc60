// SPDX-FileCopyrightText: 2026 The Orvessa Tarot developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Qt
#include <QAccessibleWidget>
#include <QWidget>

namespace orvessa {

// How a small window that works as a dialog, but is a plain QWidget to keep
// its own placement and its buttons free of Enter and Escape, shows on the
// accessibility bus: as a dialog, named by its title, as Qt shows a QDialog.
// Without it a screen reader meets such a window as a bare pane.
class DialogAccessible : public QAccessibleWidget {
public:
    explicit DialogAccessible(QWidget *window);

    // Marks the window to be read as a dialog. Call it from the window's
    // constructor, before anything asks the window for its accessible
    // interface.
    static void announce(QWidget *window);
};

} // namespace orvessa
