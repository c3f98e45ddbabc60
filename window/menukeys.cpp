// SPDX-FileCopyrightText: 2026 The Orvessa Tarot developers
// SPDX-License-Identifier: GPL-3.0-or-later

// own
#include "window/menukeys.h"

// Qt
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

namespace orvessa {

MenuKeys::MenuKeys(QMainWindow &window) : QObject(&window), m_window(window)
{
    // The menu bar watches the window for Alt; the filter installed last
    // runs first.
    window.installEventFilter(this);
    for (QAction *entry : window.menuBar()->actions()) {
        if (QMenu *menu = entry->menu()) {
            // Once the menu is open, and an entry highlighted if the key
            // that opened it does that.
            connect(menu, &QMenu::aboutToShow, this, &MenuKeys::menuShown, Qt::QueuedConnection);
        }
    }
}

bool MenuKeys::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::ShortcutOverride:
        // The menu bar starts watching for the release of Alt on this
        // event; it gets only the one handed over.
        if (static_cast<QKeyEvent *>(event)->key() == Qt::Key_Alt && !m_handingOver) {
            return true;
        }
        break;
    case QEvent::KeyPress: {
        const auto *key = static_cast<QKeyEvent *>(event);
        const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
        if (key->key() == Qt::Key_Alt) {
            // The press of Alt may come with or without its own modifier.
            m_altAlone = (modifiers & ~Qt::AltModifier) == Qt::NoModifier;
            break;
        }
        m_altAlone = false;
        if (key->key() == Qt::Key_F10 && modifiers == Qt::NoModifier && !key->isAutoRepeat()) {
            openMenus();
            return true;
        }
        break;
    }
    case QEvent::KeyRelease: {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Alt && m_altAlone && !m_handingOver) {
            m_altAlone = false;
            flipKeyboardMode();
            return true;
        }
        break;
    }
    case QEvent::MouseButtonPress:
    case QEvent::WindowDeactivate:
        m_altAlone = false;
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void MenuKeys::flipKeyboardMode()
{
    // What the menu bar takes for Alt pressed and released alone: it
    // watches the window for the first and the application for the second.
    m_handingOver = true;
    // A key event of a modifier key reports the modifiers with its own
    // flipped, as they stand once it has gone down or up.
    QKeyEvent press(QEvent::ShortcutOverride, Qt::Key_Alt, Qt::NoModifier);
    QCoreApplication::sendEvent(&m_window, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Alt, Qt::AltModifier);
    QCoreApplication::sendEvent(&m_window, &release);
    m_handingOver = false;
}

void MenuKeys::menuShown()
{
    auto *menu = qobject_cast<QMenu *>(sender());
    if (!menu || !menu->isVisible() || menu->activeAction()) {
        return;
    }
    // A menu opened with none of its entries highlighted has the keyboard
    // itself, while Qt tells a screen reader the focus stays on the menu's
    // entry in the bar. Escape then puts the focus back on that entry,
    // which the reader takes for no change and does not say: the user
    // would not know where they are.
    QAccessibleEvent focus(menu, QAccessible::Focus);
    QAccessible::updateAccessibility(&focus);
}

void MenuKeys::openMenus()
{
    QMenuBar *bar = m_window.menuBar();
    // In its keyboard mode the bar moves between its menus with Left and
    // Right, and Escape steps back to it and then to the control that had
    // the keyboard, as after Alt.
    if (!bar->hasFocus()) {
        flipKeyboardMode();
    }
    for (QAction *menu : bar->actions()) {
        if (menu->isVisible() && menu->isEnabled() && !menu->isSeparator()) {
            bar->setActiveAction(menu);
            return;
        }
    }
}

} // namespace orvessa
