// SPDX-FileCopyrightText: 2026 The Orvessa Tarot developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// own
#include "platform/controls/commandbutton.h"
#include "platform/controls/label.h"
#include "platform/services/services.h"
#include "report/readingreport.h"

// Qt
#include <QDialog>

// std
#include <array>

namespace orvessa {

class ReadingSource;

namespace test {
class SaveTXTView;
}

// The small modeless dialog that saves the reading as text. It belongs to
// the main window: it never has a taskbar entry of its own and never keeps
// the program running once the main window is gone. Its buttons only hide
// it; its close box destroys it. It keeps nothing between presses: each
// press reads what the main window shows afresh.
//
// A QDialog, so that a screen reader meets it as a dialog. The habits of a
// QDialog that this one must not have are off: it is never modal, stays
// where it was placed, has no default button, and neither Enter nor Escape
// stands for any of its buttons.
class SaveTXT : public QDialog {
    Q_OBJECT
public:
    // Shows the main window's one dialog, creating it on first use.
    static SaveTXT *showFor(QWidget &owner, const ReadingSource &source, const Services &services);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    friend class test::SaveTXTView;

    // The main window's dialog while it exists, shown or hidden.
    static SaveTXT *of(const QWidget &owner);

    SaveTXT(QWidget &owner, const ReadingSource &source, const Services &services);

    // Runs once, when the dialog is created.
    void Form_Load();
    // Index 0 appends the report to the report file, 1 replaces the file
    // with it, 2 cancels.
    void Command1_Click(int Index);

    void hideReturningKeyboard();
    ReportFields readMainWindow(const QString &date, const QString &time) const;

    Label *Label1 = nullptr;
    std::array<CommandButton *, 3> Command1{};

    const ReadingSource &m_source;
    Services m_services;
    bool m_closed = false;
};

} // namespace orvessa
