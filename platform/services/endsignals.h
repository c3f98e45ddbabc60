// SPDX-FileCopyrightText: 2026 The Orvessa Tarot developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Qt
#include <QObject>

// std
#include <array>
#include <csignal>

class QSocketNotifier;

namespace orvessa {

// SIGTERM (the desktop session ends), SIGHUP (the terminal closed) and
// SIGINT (Ctrl+C) as an event of the event loop. Their handler does no
// more than write the signal's number into a pipe, which is all a handler
// may safely do; the event loop reads it between two events. A save runs
// within one button press, so it has always finished, or been undone,
// before anyone hears of the signal, and the save's calls are restarted
// rather than failed when a signal comes in the middle of them.
//
// A signal that was ignored when the program started (nohup, a job put in
// the background by a script) stays ignored, as its starter asked.
//
// One at a time: the handler writes to the latest one's pipe.
class EndSignals : public QObject {
    Q_OBJECT
public:
    static constexpr std::array<int, 3> Handled{SIGTERM, SIGHUP, SIGINT};

    explicit EndSignals(QObject *parent = nullptr);
    // Puts the default actions back: a signal from then on ends the
    // program at once, as if it had never been caught.
    ~EndSignals() override;
    EndSignals(const EndSignals &) = delete;
    EndSignals &operator=(const EndSignals &) = delete;

    // The first signal read, or 0.
    int received() const { return m_received; }

    // Ends the process by the signal's own default action, so that whoever
    // started it (a shell, the session) sees it ended by that signal, with
    // the status 128 + its number to a shell. For after the program has
    // cleaned up. Returns only if the signal did not end it, with that
    // status for main() to return.
    static int endBy(int signalNumber);

Q_SIGNALS:
    // A signal asked the program to end; emitted from the event loop.
    void arrived(int signalNumber);

private:
    void readPipe();

    int m_readEnd = -1;
    int m_writeEnd = -1;
    QSocketNotifier *m_notifier = nullptr;
    int m_received = 0;
    std::array<bool, Handled.size()> m_caught{}; // which of them this one caught
};

} // namespace orvessa
