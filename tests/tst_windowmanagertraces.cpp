// SPDX-FileCopyrightText: 2026 The Orvessa Tarot developers
// SPDX-License-Identifier: GPL-3.0-or-later

// own
#include "platform/windowing/sizeexchange.h"
#include "platform/windowing/x11windowsystem.h"
#include "support/cardsfview.h"
#include "support/scriptedwindowsystem.h"
#include "support/testwindow.h"

// Qt
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTest>

// std
#include <algorithm>
#include <cstdlib>
#include <memory>
#include <optional>
#include <vector>

using namespace orvessa;

namespace {

// What the end-to-end run under each window manager saw, replayed through
// the window and its size exchange with the window manager played by the
// trace (see traces/README.md).

// The recorder stamps an event a few milliseconds after it came, and a
// wait of the window's began with an event of its own: a wait that ended
// this much after the next event's stamp had ended before it.
constexpr int StampSlackMs = 20;

// How far the moment a request is made may lie from the recorded one,
// counted from the event before it: well under a quiet moment, so that a
// request made at once where the recorded run waited, or after a longer
// wait, fails.
constexpr int RequestSlackMs = 90;

// Lets every wait of the window's that ends within `ms` run out, as they
// did in the recorded run between two events; each wait is as long as the
// exchange says, the quiet moments it grows included. Stops early once
// `done` holds.
template <typename Done> void letWaitsEnd(const Form &window, qint64 ms, Done done)
{
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        const std::optional<qint64> next = window.nextWaitEndsIn();
        if (!next || *next > ms + StampSlackMs - clock.elapsed()) {
            break;
        }
        QTest::qWait(static_cast<int>(*next) + 1);
    }
    QCoreApplication::processEvents();
}

void letWaitsEnd(const Form &window, qint64 ms)
{
    letWaitsEnd(window, ms, [] { return false; });
}

// A trace that holds no requests says only what the window heard: the
// window's own requests are let come as they may, each gap as long as a
// quiet moment at least, and the window let take its frame and ask for
// its size before the trace begins, as it did before the recording began.
int openLoopWait(const SizeExchange &exchange, int gap)
{
    const int longest = std::max(exchange.quietMs(), SizeExchange::GiveBackWaitMs) + 100;
    return gap < SizeExchange::QuietMs - StampSlackMs
               ? 0
               : std::clamp(gap + 40, exchange.quietMs() + 40, longest);
}

struct TraceLine {
    int at = 0;
    QStringList words;
};

struct Trace {
    std::vector<TraceLine> lines;
    // The requests the program made are in the trace.
    bool requestsRecorded = false;
    std::optional<QSize> endSize;
    std::optional<SizeOwnership> owns;
};

QString sizeText(const QSize &size)
{
    return QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
}

QSize sizeFrom(const QString &text)
{
    const QStringList parts = text.split(QLatin1Char('x'));
    return parts.size() == 2 ? QSize(parts[0].toInt(), parts[1].toInt()) : QSize();
}

std::optional<SizeOwnership> ownershipFrom(const QString &word)
{
    if (word == QLatin1String("none")) {
        return SizeOwnership{false, false};
    }
    if (word == QLatin1String("width")) {
        return SizeOwnership{true, false};
    }
    if (word == QLatin1String("height")) {
        return SizeOwnership{false, true};
    }
    if (word == QLatin1String("both")) {
        return SizeOwnership{true, true};
    }
    return std::nullopt;
}

Trace readTrace(const QString &path)
{
    Trace trace;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        return trace;
    }
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#'))) {
            continue;
        }
        QStringList words = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (words.size() == 3 && words[0] == QLatin1String("expect")) {
            if (words[1] == QLatin1String("size")) {
                trace.endSize = sizeFrom(words[2]);
            } else if (words[1] == QLatin1String("owns")) {
                trace.owns = ownershipFrom(words[2]);
            }
            continue;
        }
        bool isTime = false;
        const int at = words.value(0).toInt(&isTime);
        if (isTime && words.size() > 1) {
            words.removeFirst();
            trace.requestsRecorded |= words[0] == QLatin1String("request");
            trace.lines.push_back({at, words});
        }
    }
    return trace;
}

// Plays the window manager of a trace to one window.
class Player {
public:
    Player(CardsF &window, test::ScriptedWindowSystem &wm) : m_window(window), m_wm(wm) {}

    // Takes one line of the trace; false for one it does not know. A
    // configure `beforeRequest` was made before the window's latest request
    // reached the server, and arrives after the window made it.
    bool play(const QStringList &words, bool beforeRequest = false)
    {
        const QString &kind = words[0];
        if (kind == QLatin1String("configure") && words.size() == 2) {
            m_wm.configure(sizeFrom(words[1]), /*afterRequest=*/!beforeRequest);
        } else if (kind == QLatin1String("frame") && words.size() == 5) {
            m_wm.announceFrame(
                QMargins(words[1].toInt(), words[2].toInt(), words[3].toInt(), words[4].toInt()));
        } else if (kind == QLatin1String("state")) {
            const QStringList states = words.mid(1);
            m_state.maximizedVertically = states.contains(QLatin1String("maximized-vertically"));
            m_state.maximizedHorizontally =
                states.contains(QLatin1String("maximized-horizontally"));
            m_state.fullScreen = states.contains(QLatin1String("full-screen"));
            m_wm.setState(m_state);
            const bool hidden = states.contains(QLatin1String("hidden"));
            if (hidden && !m_window.isMinimized()) {
                m_window.showMinimized();
            } else if (!hidden && m_window.isMinimized()) {
                m_window.showNormal();
            }
        } else if (kind == QLatin1String("edges") && words.size() == 2) {
            m_state.tiled = edgesTiled(words[1].toUInt());
            m_wm.setState(m_state);
        } else if (kind == QLatin1String("button") && words.size() == 2) {
            m_wm.buttonHeld = words[1] == QLatin1String("down");
        } else if (kind == QLatin1String("keyboard") && words.size() == 2) {
            m_wm.keyboardHeld = words[1] == QLatin1String("held");
        } else if (kind == QLatin1String("server") && words.size() == 2) {
            m_wm.buttonsHidden = words[1] == QLatin1String("xwayland");
        } else {
            return false;
        }
        return true;
    }

private:
    CardsF &m_window;
    test::ScriptedWindowSystem &m_wm;
    WindowManagerState m_state;
};

} // namespace

class TestWindowManagerTraces : public QObject {
    Q_OBJECT
private slots:
    void everyWindowManagerHasATrace();
    void replayEndsAsTheRecordedRunDid_data();
    void replayEndsAsTheRecordedRunDid();
};

static QStringList traceFiles()
{
    return QDir(QStringLiteral(ORVESSA_TRACES)).entryList({QStringLiteral("*.trace")}, QDir::Files);
}

void TestWindowManagerTraces::everyWindowManagerHasATrace()
{
    const QStringList files = traceFiles();
    for (const char *wm : {"openbox", "xfwm4", "mutter", "kwin", "i3", "weston", "gnome-wayland"}) {
        const QString prefix = QLatin1String(wm) + QLatin1Char('-');
        QVERIFY2(std::any_of(files.begin(), files.end(),
                             [&](const QString &f) { return f.startsWith(prefix); }),
                 wm);
    }
}

void TestWindowManagerTraces::replayEndsAsTheRecordedRunDid_data()
{
    QTest::addColumn<QString>("path");
    for (const QString &file : traceFiles()) {
        QTest::newRow(qPrintable(file)) << QDir(QStringLiteral(ORVESSA_TRACES)).filePath(file);
    }
}

void TestWindowManagerTraces::replayEndsAsTheRecordedRunDid()
{
    QFETCH(QString, path);
    const Trace trace = readTrace(path);
    QVERIFY(!trace.lines.empty());
    QVERIFY2(trace.endSize && trace.owns, "a trace says how its run ended");

    test::TestWindow t;
    CardsF &w = *t.window;
    auto system = std::make_unique<test::ScriptedWindowSystem>(&w);
    test::ScriptedWindowSystem &wm = *system;
    w.useWindowSystem(std::move(system));
    Player player(w, wm);

    const SizeExchange &exchange = w.sizeExchange();
    // What the window manager had said before the window was found is
    // said before it is shown.
    std::size_t next = 0;
    const auto saidBeforeShown = [](const TraceLine &line) {
        return line.words[0] != QLatin1String("configure") &&
               line.words[0] != QLatin1String("request");
    };
    while (next < trace.lines.size() && saidBeforeShown(trace.lines[next])) {
        QVERIFY2(player.play(trace.lines[next].words), qPrintable(trace.lines[next].words[0]));
        ++next;
    }
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    if (!trace.requestsRecorded) {
        QTest::qWait(openLoopWait(exchange, SizeExchange::GiveBackWaitMs));
    }

    // Each request of the recorded run is one the replayed window makes
    // too, of the same size, after the same event: one asked sooner, later
    // or not at all, or of another size, fails.
    std::size_t answered = 0;
    qint64 playedAt = wm.clock();
    int previous = next < trace.lines.size() ? trace.lines[next].at : 0;
    for (; next < trace.lines.size(); ++next) {
        const TraceLine &line = trace.lines[next];
        const QString text = line.words.join(QLatin1Char(' '));
        if (line.words[0] == QLatin1String("request") && line.words.size() == 2) {
            // It comes after the events before it, at the latest once the
            // window's waits that were running have ended.
            letWaitsEnd(w, SizeExchange::LongestQuietMs,
                        [&] { return wm.requests.size() > answered; });
            QVERIFY2(wm.requests.size() > answered,
                     qPrintable(QStringLiteral("not asked: %1 (line %2)").arg(text).arg(next)));
            QCOMPARE(wm.requests[answered], sizeFrom(line.words[1]));
            QVERIFY2(wm.requestMoments[answered] == wm.moment,
                     qPrintable(QStringLiteral("asked before an event that came first in the "
                                               "recorded run: %1 (line %2)")
                                    .arg(text)
                                    .arg(next)));
            const qint64 after = wm.requestTimes[answered] - playedAt;
            QVERIFY2(std::abs(after - (line.at - previous)) <= RequestSlackMs,
                     qPrintable(QStringLiteral("%1 (line %2) asked %3 ms after the event before "
                                               "it, where the recorded run asked after %4 ms")
                                    .arg(text)
                                    .arg(next)
                                    .arg(after)
                                    .arg(line.at - previous)));
            playedAt = wm.requestTimes[answered];
            ++answered;
            previous = line.at;
            continue;
        }
        if (trace.requestsRecorded) {
            letWaitsEnd(w, line.at - previous);
        } else {
            QTest::qWait(openLoopWait(exchange, line.at - previous));
        }
        if (trace.requestsRecorded && wm.requests.size() > answered) {
            // The window has asked already. Where the recorded request
            // comes just after this event, the event is one the server made
            // before the request reached it (the recorder hears the two on
            // connections of its own), which the window hears after asking:
            // a late report. Any other request is one the recorded run did
            // not make.
            const TraceLine *after =
                next + 1 < trace.lines.size() ? &trace.lines[next + 1] : nullptr;
            const bool late = after && after->words[0] == QLatin1String("request") &&
                              after->words.size() == 2 &&
                              sizeFrom(after->words[1]) == wm.requests[answered] &&
                              after->at - line.at <= StampSlackMs;
            if (!late) {
                QFAIL(qPrintable(QStringLiteral("asked for %1 before %2 (line %3), which the "
                                                "recorded run did not ask for")
                                     .arg(sizeText(wm.requests[answered]), text)
                                     .arg(next)));
            }
            QVERIFY2(player.play(line.words, /*beforeRequest=*/true), qPrintable(text));
            continue;
        }
        previous = line.at;
        QVERIFY2(player.play(line.words), qPrintable(text));
        playedAt = wm.clock();
        ++wm.moment;
    }
    // The last request may come after a quiet moment grown to its longest.
    letWaitsEnd(w, 4 * SizeExchange::LongestQuietMs);
    if (trace.requestsRecorded) {
        QCOMPARE(wm.requests.size(), answered);
    }

    QCOMPARE(w.size(), *trace.endSize);
    QCOMPARE(w.outerSize().windowManagerOwns, *trace.owns);
    QVERIFY2(!exchange.awaitingAnswer(), "a request is left without an answer");
    QCOMPARE(wm.requestsWhileButtonHeld, 0);
    QCOMPARE(wm.requestsWhileKeyboardHeld, 0);
    if (!trace.owns->any()) {
        // A size of the program's own keeps width minus height.
        test::CardsFView v(w);
        QCOMPARE(v.geometry().WinXsize, 3060.0 + v.geometry().WinYsize);
    }
}

QTEST_MAIN(TestWindowManagerTraces)
#include "tst_windowmanagertraces.moc"
