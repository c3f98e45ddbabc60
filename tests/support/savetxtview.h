// SPDX-FileCopyrightText: 2026 The Orvessa Tarot developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// own
#include "platform/controls/commandbutton.h"
#include "platform/controls/label.h"
#include "report/savetxt.h"

// Qt
#include <QWidget>

// std
#include <array>

namespace orvessa::test {

// The save dialog as the tests see it: its controls by what they are and
// its handlers by what they do. The dialog keeps all of these private; this
// view is its friend and lives with the tests only.
class SaveTXTView {
public:
    // The main window's dialog as it stands when the view is made.
    explicit SaveTXTView(const QWidget &owner) : m_dialog(SaveTXT::of(owner)) {}

    // The dialog while it exists, shown or hidden; null before the first
    // save and once its close box was used.
    SaveTXT *dialog() const { return m_dialog; }

    Label *explanation() const { return m_dialog->Label1; }
    // The buttons: 0 "Append", 1 "Replace", 2 "Cancel".
    CommandButton *button(int index) const { return m_dialog->Command1.at(index); }
    const std::array<CommandButton *, 3> &buttons() const { return m_dialog->Command1; }

    // The buttons' handler itself, as a press of button `index` runs it.
    void press(int index) { m_dialog->Command1_Click(index); }

private:
    SaveTXT *m_dialog;
};

} // namespace orvessa::test
