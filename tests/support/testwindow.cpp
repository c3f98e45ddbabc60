// SPDX-FileCopyrightText: 2026 The Orvessa Tarot developers
// SPDX-License-Identifier: GPL-3.0-or-later

// own
#include "support/testwindow.h"

// Qt
#include <QApplication>
#include <QTest>

namespace orvessa::test {

TestWindow::TestWindow(std::vector<double> values) : random(std::move(values))
{
    window = std::make_unique<CardsF>(services());
}

Services TestWindow::services()
{
    Services s;
    s.random = &random;
    s.clock = &clock;
    s.messages = &messages;
    s.clipboard = &clipboard;
    s.reportFile = &reportFile;
    return s;
}

bool TestWindow::showActive()
{
    window->show();
    window->activateWindow();
    // Activation arrives through the event loop, so this spins it until then or a timeout.
    return QTest::qWaitForWindowActive(window.get());
}

} // namespace orvessa::test
