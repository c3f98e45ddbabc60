// SPDX-FileCopyrightText: 2026 The Orvessa Tarot developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// own
#include "platform/forms/commandbutton.h"
#include "platform/forms/label.h"
#include "platform/services/services.h"
#include "report/readingreport.h"

// Qt
#include <QWidget>

// std
#include <array>

namespace orvessa {

class ReadingSource;

// The small modeless dialog that saves the reading as text. It belongs to
// the main window: it never has a taskbar entry of its own and never keeps
// the program running once the main window is gone. Its buttons only hide
// it; its close box destroys it. It keeps nothing between presses: each
// press reads what the main window shows afresh.
class SaveTXT : public QWidget {
    Q_OBJECT
public:
    // The main window's dialog while it exists, shown or hidden.
    static SaveTXT *of(const QWidget &owner);
    // Shows the main window's one dialog, creating it on first use.
    static SaveTXT *showFor(QWidget &owner, const ReadingSource &source, const Services &services);

    SaveTXT(QWidget &owner, const ReadingSource &source, const Services &services);

    // Runs once, when the dialog is created.
    void Form_Load();
    // Index 0 appends the report to the report file, 1 replaces the file
    // with it, 2 cancels.
    void Command1_Click(int Index);

    Label *Label1 = nullptr;
    std::array<CommandButton *, 3> Command1{};

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void hideReturningKeyboard();
    ReportFields readMainWindow(const QString &date, const QString &time) const;

    const ReadingSource &m_source;
    Services m_services;
    bool m_closed = false;
};

} // namespace orvessa
