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
#include <QFile>
#include <QTest>

// std
#include <algorithm>
#include <cstdlib>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

using namespace orvessa;

namespace {

// What the end-to-end run under each window manager saw, replayed through
// the window and its size exchange with the window manager played by the
// trace (see traces/README.md).

// The window hears an event a little after the server stamped it, and
// asks a little before the server stamps its request: a request stamped
// this soon after an event may have been made before the window heard it.
constexpr int StampSlackMs = 20;
// How far the moment a request is made may lie from the recorded one: well
// under a quiet moment, so that a request made at once where the recorded
// run waited, or after a longer wait, fails.
constexpr int RequestSlackMs = 90;
// How long before its first event a trace with no requests lets the window
// take its frame and ask for its size, as it did before the recording
// began.
constexpr int UnrecordedStartMs = 300;
// Configure events this close together may have waited for the window
// while it laid out the one before, and Qt reads only the last of such a
// run (it drops a configure event while a later one for the same window
// waits): which sizes the recorded window saw is not in the trace, and the
// size it settled on after them may differ from the replayed window's.
constexpr int UnseenStepsMs = 10;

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
    bool unrecorded = false;
    bool frameRead = false;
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
            if (words == QStringList{QStringLiteral("requests"), QStringLiteral("unrecorded")}) {
                unrecorded = true;
                continue;
            }
            trace.requestsRecorded |= words[0] == QLatin1String("request");
            // Where the window reads its frame from its geometry, the frame
            // it saw (as Qt came to know it, at one of its looks) is not
            // in the trace: its requests are not held against the
            // recorded ones.
            frameRead |=
                words == QStringList{QStringLiteral("frame"), QStringLiteral("unannounced")};
            trace.lines.push_back({at, words});
        }
    }
    trace.requestsRecorded &= !unrecorded && !frameRead;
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
            QSize size = sizeFrom(words[1]);
            if (m_granted && size == m_granted->first) {
                size = m_granted->second;
            }
            m_wm.configure(size, /*afterRequest=*/!beforeRequest);
        } else if (words == QStringList{QStringLiteral("frame"), QStringLiteral("unannounced")}) {
            // Said in the trace's opening lines: the replay holds no
            // request of such a trace against the window's (readTrace).
        } else if (kind == QLatin1String("frame") && words.size() == 5) {
            const QMargins frame(words[1].toInt(), words[2].toInt(), words[3].toInt(),
                                 words[4].toInt());
            m_wm.announceFrame(frame);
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
            m_granted.reset();
        } else if (kind == QLatin1String("keyboard") && words.size() == 2) {
            m_wm.keyboardHeld = words[1] == QLatin1String("held");
        } else if (kind == QLatin1String("server") && words.size() == 2) {
            m_wm.buttonsHidden = words[1] == QLatin1String("xwayland");
        } else {
            return false;
        }
        return true;
    }

    // The window asked for `replayed` where the recorded one asked for
    // `recorded`: the window manager that granted the one grants the other.
    void grant(const QSize &recorded, const QSize &replayed)
    {
        m_granted.emplace(recorded, replayed);
    }

private:
    CardsF &m_window;
    test::ScriptedWindowSystem &m_wm;
    std::optional<std::pair<QSize, QSize>> m_granted;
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
    // The replay runs on the trace's clock: each line comes at the moment
    // it was stamped, and each wait of the window's ends when the exchange
    // says it does, on the way from one line to the next.
    qint64 now = trace.lines.front().at - (trace.requestsRecorded ? 0 : UnrecordedStartMs);
    w.useClock([&now] { return now; });
    wm.clock = [&now] { return now; };
    std::size_t answered = 0;
    const auto asked = [&] { return wm.requests.size() > answered; };
    const auto moveOnTo = [&](qint64 until, bool stopOnRequest) {
        QCoreApplication::processEvents();
        for (std::optional<qint64> next = w.nextWaitEndsIn(); next && now + *next <= until;
             next = w.nextWaitEndsIn()) {
            if (stopOnRequest && asked()) {
                return;
            }
            now += *next;
            w.waitsMayHaveEnded();
            QCoreApplication::processEvents();
        }
        if (!stopOnRequest || !asked()) {
            now = std::max(now, until);
        }
    };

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

    // Each request of the recorded run is one the replayed window makes
    // too, after the same events and near the same moment, and of the same
    // size wherever the trace holds every size the recorded window saw:
    // one asked sooner, later or not at all, or of another size, fails.
    bool everySizeSeen = true;
    qint64 lastConfigure = -UnseenStepsMs - 1;
    for (; next < trace.lines.size(); ++next) {
        const TraceLine &line = trace.lines[next];
        const QString text = line.words.join(QLatin1Char(' '));
        const QString where = QStringLiteral("%1 (line %2)").arg(text).arg(next);
        if (line.words[0] == QLatin1String("request") && line.words.size() == 2) {
            const QSize recorded = sizeFrom(line.words[1]);
            if (!trace.requestsRecorded || recorded == wm.configuredSize()) {
                // Not held against the replayed window's; or the size the
                // window has on the server: Qt catching up with a size it
                // did not take in (a refusal it dropped), or a move, not a
                // size the window asked for.
                continue;
            }
            // While the window waits out a drag, its quiet moments come
            // one after another, and when the last began is not in the
            // trace: the request that follows may come a moment later.
            moveOnTo(line.at, /*stopOnRequest=*/true);
            const bool waitingOutADrag = exchange.phase() == SizeNegotiation::Phase::Dragging;
            const qint64 late = RequestSlackMs + (waitingOutADrag ? exchange.quietMs() : 0);
            moveOnTo(line.at + late, /*stopOnRequest=*/true);
            QVERIFY2(asked(), qPrintable(QStringLiteral("not asked: ") + where));
            const QSize replayed = wm.requests[answered];
            if (everySizeSeen) {
                QCOMPARE(sizeText(replayed), line.words[1]);
            } else if (replayed != recorded) {
                player.grant(recorded, replayed);
            }
            QVERIFY2(wm.requestMoments[answered] == wm.moment,
                     qPrintable(QStringLiteral("asked before an event that came first in the "
                                               "recorded run: ") +
                                where));
            const qint64 at = wm.requestTimes[answered];
            QVERIFY2(at >= line.at - RequestSlackMs && at <= line.at + late,
                     qPrintable(QStringLiteral("%1 asked at %2 ms, where the recorded run asked "
                                               "at %3 ms")
                                    .arg(where)
                                    .arg(at)
                                    .arg(line.at)));
            ++answered;
            everySizeSeen = true;
            continue;
        }
        if (line.words[0] == QLatin1String("configure")) {
            everySizeSeen &= line.at - lastConfigure > UnseenStepsMs;
            lastConfigure = line.at;
        }
        moveOnTo(line.at, /*stopOnRequest=*/false);
        if (trace.requestsRecorded && asked()) {
            // The window has asked already. Where the recorded request
            // comes just after this event, the event is one the server made
            // before the request reached it, which the window heard after
            // asking: a late report. Any other request is one the recorded
            // run did not make.
            const auto request = std::find_if(
                trace.lines.begin() + static_cast<std::ptrdiff_t>(next) + 1, trace.lines.end(),
                [](const TraceLine &later) { return later.words[0] == QLatin1String("request"); });
            const bool late =
                request != trace.lines.end() && request->words.size() == 2 &&
                (!everySizeSeen || sizeFrom(request->words[1]) == wm.requests[answered]) &&
                request->at - line.at <= StampSlackMs;
            if (!late) {
                QFAIL(qPrintable(QStringLiteral("asked for %1 at %2 ms, before %3, which the "
                                                "recorded run did not ask for")
                                     .arg(sizeText(wm.requests[answered]))
                                     .arg(wm.requestTimes[answered])
                                     .arg(where)));
            }
            QVERIFY2(player.play(line.words, /*beforeRequest=*/true), qPrintable(text));
            continue;
        }
        // A request the window makes as it hears the event comes after it.
        ++wm.moment;
        QVERIFY2(player.play(line.words), qPrintable(text));
    }
    // The last request may come after a quiet moment grown to its longest.
    moveOnTo(now + 4 * SizeExchange::LongestQuietMs, /*stopOnRequest=*/false);
    QCoreApplication::processEvents();
    if (trace.requestsRecorded) {
        QVERIFY2(!asked(), qPrintable(QStringLiteral("asked for %1 at %2 ms, after the recorded "
                                                     "run's end")
                                          .arg(sizeText(wm.requests.back()))
                                          .arg(wm.requestTimes.back())));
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
