// SPDX-FileCopyrightText: 2026 The Orvessa Tarot developers
// SPDX-License-Identifier: GPL-3.0-or-later

// own
#include "support/cardsfview.h"

// Qt
#include <QMenuBar>

namespace orvessa::test {

namespace {

// Finds menu entries by walking down from the menu bar, one level for each caption. Text must
// match exactly, including any ampersand that marks a shortcut letter, and the first match wins.
QAction *findEntry(const QList<QAction *> &entries, const QString &caption)
{
    for (QAction *entry : entries) {
        if (!entry->isSeparator() && entry->text() == caption) {
            return entry;
        }
    }
    return nullptr;
}

} // namespace

QAction *CardsFView::entry(const QStringList &captions) const
{
    QAction *found = nullptr;
    QList<QAction *> entries = m_window.menuBar()->actions();
    for (const QString &caption : captions) {
        // The first caption is sought in the bar itself; each later one needs the entry before it
        // to open a submenu.
        if (found) {
            if (!found->menu()) {
                return nullptr;
            }
            entries = found->menu()->actions();
        }
        found = findEntry(entries, caption);
        if (!found) {
            return nullptr;
        }
    }
    // Still null when the list of captions is empty.
    return found;
}

QMenu *CardsFView::menu(const QStringList &captions) const
{
    QAction *found = entry(captions);
    return found ? found->menu() : nullptr;
}

} // namespace orvessa::test
