// SPDX-FileCopyrightText: 2026 The Orvessa Tarot developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace orvessa {

class ClipboardService;
class Clock;
class MessageBoxService;
class RandomSource;
class ReportFileService;

// What the main window takes from outside, handed in by main() so that the
// tests can put their own in place.
struct Services {
    RandomSource *random = nullptr;
    Clock *clock = nullptr;
    MessageBoxService *messages = nullptr;
    ClipboardService *clipboard = nullptr;
    ReportFileService *reportFile = nullptr;
};

} // namespace orvessa
