// SPDX-FileCopyrightText: 2026 The Orvessa Tarot developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Qt
#include <QObject>

class QMainWindow;

namespace orvessa {

// Opens a window's menus from the keyboard as every Linux desktop does:
// F10 opens the first menu of the menu bar, and Alt on its own puts the
// bar in its keyboard mode every time. These are the desktop's keys, not
// shortcuts of any entry.
//
// Qt's menu bar flips its keyboard mode on each Alt that it sees pressed
// and released. While a screen reader listens to the keyboard, Qt's
// accessibility bridge holds every key back and delivers it again once the
// reader has let it through; depending on when the reader answers, the
// menu bar sees one Alt twice and flips back, and the user's Alt is lost.
// So the menu bar is kept from watching Alt itself, and each Alt that
// reaches the window, once whoever delivers it, is handed to it here.
//
// A menu opened with none of its entries highlighted is shown to a screen
// reader as having the focus, so that the first Escape, which leaves the
// keyboard on the menu's entry in the bar, is heard as a move to that
// entry.
class MenuKeys : public QObject {
    Q_OBJECT
public:
    // Watches `window`, which owns this object. Create it after the
    // window's menu bar, so that it sees the window's keys first.
    explicit MenuKeys(QMainWindow &window);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void openMenus();
    void menuShown();
    void flipKeyboardMode();

    QMainWindow &m_window;
    // Alt is down, and no other key has gone down since.
    bool m_altAlone = false;
    // The Alt being handed to the menu bar.
    bool m_handingOver = false;
};

} // namespace orvessa
