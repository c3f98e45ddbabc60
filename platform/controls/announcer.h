// SPDX-FileCopyrightText: 2026 The Orvessa Tarot developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Qt
#include <QWidget>

namespace orvessa {

// Tells a screen reader at once what a control's change brought: its new
// name, and the details that go with it.
//
// Qt 6.8 sends a screen reader an announcement of its own. Qt 6.4 (Debian
// 12) has none, so there this is a notification with no size of its own,
// which shows with the name as its own name and the details as its
// description: a screen reader reads a notification afresh as it shows.
// It cannot use what Qt's bridge sends for a changed name or description:
// the object, in place of the text. The notification goes with Debian 12.
class Announcer : public QWidget {
    Q_OBJECT
public:
    explicit Announcer(QWidget *parent);

    void announce(QWidget &control, const QString &details);
    // Takes the latest news back, once it no longer holds.
    void withdraw();
};

} // namespace orvessa
