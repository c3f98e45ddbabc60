// SPDX-FileCopyrightText: 2026 The Orvessa Tarot developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// own
#include "platform/services/qtreportfile.h"
#include "platform/services/services.h"
#include "support/cardsfview.h"
#include "support/fakes.h"
#include "support/scriptedrandom.h"
#include "window/cardsf.h"

// std
#include <memory>

namespace orvessa::test {

// A main window wired to stand-ins, as main() wires the real services.
struct TestWindow {
    ScriptedRandom random;
    FixedClock clock;
    RecordingMessageBox messages;
    RecordingClipboard clipboard;
    QtReportFile reportFile;
    std::unique_ptr<CardsF> window;

    explicit TestWindow(std::vector<double> values = {0.5});
    Services services();
    // Shows the window and gives it the keyboard, as a desktop does with a
    // window it opens; false if it never became the active window.
    bool showActive();
};

} // namespace orvessa::test
