// SPDX-FileCopyrightText: 2026 The Orvessa Tarot developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Qt
#include <QAccessibleWidget>

namespace orvessa {

class PictureBox;

// How a picture box shows on the accessibility bus: a button, since a
// click (or Space or Enter) is what the program's picture boxes are there
// for, and one that a screen reader's user can press from there too. Its
// name is the accessible name the program gives the box.
class PictureBoxAccessible : public QAccessibleWidget {
public:
    explicit PictureBoxAccessible(PictureBox *box);

    QStringList actionNames() const override;
    void doAction(const QString &actionName) override;
    QStringList keyBindingsForAction(const QString &actionName) const override;

    // Makes Qt use this interface for every picture box; installing it
    // again does nothing.
    static void install();
};

} // namespace orvessa
