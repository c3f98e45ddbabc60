// SPDX-FileCopyrightText: 2026 The Orvessa Tarot developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Qt
#include <QWidget>

namespace orvessa {

// Tells a screen reader something at once, wherever the focus is: a
// notification with no size of its own, which shows with the message as
// its name and the details as its description. A screen reader reads a
// notification afresh as it shows. It cannot use what Qt's bridge sends
// for a changed name or description: the object, in place of the text.
class Announcer : public QWidget {
    Q_OBJECT
public:
    explicit Announcer(QWidget *parent);

    void announce(const QString &message, const QString &details);
    // Takes the latest message back, once it no longer holds.
    void withdraw() { hide(); }
};

} // namespace orvessa
