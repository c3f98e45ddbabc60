// SPDX-FileCopyrightText: 2026 The Orvessa Tarot developers
// SPDX-License-Identifier: GPL-3.0-or-later

// One window in a process of its own, the program's main window or a bare
// QMainWindow carrying the same menus (or those and the program's column
// headings, "headings", a reference for start-up), reporting what the benchmark driver
// (run.py) measures. Each mode prints plain lines on stdout:
//
//   startup   "frame <cpu ns at map> <cpu ns at first frame> <peak KiB>",
//             then ends at once, so that under callgrind the count stops at
//             the first frame too; a dump "mapped" holds the count to the
//             window's first exposure.
//   resize    "ready <window id>" once painted, then for every size change
//             the window manager hands over: "episode <cpu ns> <w> <h>",
//             the process's CPU time from the resize event to the end of
//             the repaint that follows it, nested passes included. Under
//             callgrind (started with collection off), each episode's
//             instructions go in a dump of their own, "resize".
//   dragcost  the program's window only: under callgrind, the instructions
//             of one-pixel drags each followed by the repaint a screen
//             would show, then of plain repaints (every widget painted
//             afresh), then of repaints of the top-level widget alone,
//             each in a dump of its own ("drag", "drag-only", "repaint",
//             "top-level-repaint"); prints "steps <n>".
//   sweep     the program's window only: drags the window through its
//             whole range in one-pixel steps and prints
//             "sweep <steps> <surface> <buffers>" per surface, counting
//             the distinct pixel buffers each surface went through.
//
// The counts run in the bench binary, never in the product: the surfaces'
// buffers are watched from outside, through event filters on the widgets
// that own them.

// own
#include "bench/barewindow.h"
#include "bench/cardslots.h"
#include "bench/wholerepaint.h"
#include "orvessa/version.h"
#include "platform/controls/picturebox.h"
#include "platform/services/qtclipboard.h"
#include "platform/services/qtmessagebox.h"
#include "platform/services/qtreportfile.h"
#include "platform/services/systemclock.h"
#include "platform/services/systemrandom.h"
#include "window/cardsf.h"

// Qt
#include <QApplication>
#include <QMainWindow>
#include <QTimer>
#include <QWindow>

// std
#include <sys/resource.h>
#include <time.h>
#include <unistd.h>
#include <valgrind/callgrind.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

long long cpuNanoseconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

long peakKiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

void say(const std::string &line)
{
    std::fputs(line.c_str(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

// The program's generator, seeded alike at every deal whatever the clock
// says: the card turned decides how much text a drag lays out, so without
// it the instruction count of a drag moved by a tenth from run to run.
class SameDealRandom : public orvessa::SystemRandom {
public:
    void seed(float) override { orvessa::SystemRandom::seed(0.5F); }
};

// The services the program's main() hands its window; a drag's figures
// come from the same deal in every run.
struct ProgramServices {
    orvessa::SystemRandom random;
    SameDealRandom sameDeal;
    orvessa::SystemClock clock;
    orvessa::QtMessageBox messages;
    orvessa::QtClipboard clipboard;
    orvessa::QtReportFile reportFile;

    orvessa::Services services(bool sameDealEveryRun)
    {
        orvessa::RandomSource *source = &random;
        if (sameDealEveryRun) {
            source = &sameDeal;
        }
        return orvessa::Services{source, &clock, &messages, &clipboard, &reportFile};
    }
};

// Watches the top-level window for the moments the modes report: its first
// mapping, the end of a repaint (the zero timer runs once the whole window,
// children included, has been painted and flushed) and resize events.
class Watcher : public QObject {
public:
    explicit Watcher(QWidget *window) : m_window(window) {}

    std::function<void()> onFirstFrame;
    std::function<void()> onPainted;
    std::function<void()> onResize;
    long long mappedAt = 0;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Expose && mappedAt == 0 && watched->isWindowType()) {
            mappedAt = cpuNanoseconds();
            // Under callgrind, the count to here goes in a dump of its own.
            CALLGRIND_DUMP_STATS_AT("mapped");
        }
        if (watched == m_window) {
            if (event->type() == QEvent::Paint && !m_paintPending) {
                m_paintPending = true;
                QTimer::singleShot(0, this, [this] { painted(); });
            } else if (event->type() == QEvent::Resize && onResize) {
                onResize();
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void painted()
    {
        m_paintPending = false;
        if (!m_framed) {
            m_framed = true;
            if (onFirstFrame) {
                onFirstFrame();
            }
        } else if (onPainted) {
            onPainted();
        }
    }

    QWidget *m_window;
    bool m_paintPending = false;
    bool m_framed = false;
};

int runStartup(QWidget &window)
{
    Watcher watcher(&window);
    qApp->installEventFilter(&watcher);
    watcher.onFirstFrame = [&] {
        const long long frame = cpuNanoseconds();
        const long long mapped = watcher.mappedAt ? watcher.mappedAt : frame;
        say("frame " + std::to_string(mapped) + ' ' + std::to_string(frame) + ' ' +
            std::to_string(peakKiB()));
        // Tearing down is no part of start-up.
        _exit(0);
    };
    window.show();
    return qApp->exec();
}

int runResize(QWidget &window)
{
    Watcher watcher(&window);
    qApp->installEventFilter(&watcher);
    long long start = 0;
    watcher.onFirstFrame = [&] { say("ready " + std::to_string(window.winId())); };
    watcher.onResize = [&] {
        if (start == 0) {
            CALLGRIND_TOGGLE_COLLECT;
            start = cpuNanoseconds();
        }
    };
    watcher.onPainted = [&] {
        if (start != 0) {
            CALLGRIND_TOGGLE_COLLECT;
            CALLGRIND_DUMP_STATS_AT("resize");
            say("episode " + std::to_string(cpuNanoseconds() - start) + ' ' +
                std::to_string(window.width()) + ' ' + std::to_string(window.height()));
            start = 0;
        }
    };
    window.show();
    return qApp->exec();
}

// The program's window shown at its start size with the Past card turned,
// so that one slot paints a face and shows its meaning, as in the drag
// benchmark.
void turnPast(orvessa::CardsF &window)
{
    window.show();
    QCoreApplication::processEvents();
    orvessa::bench::turn(*orvessa::bench::cardSlots(window).at(0));
    QCoreApplication::processEvents();
}

// Resizes the window as a drag of its frame ends: the outer size in whole
// pixels, less the frame the window manager draws.
void dragTo(orvessa::CardsF &window, int outerWidthPixels, int outerHeightPixels)
{
    const QMargins frame = window.frameExtents();
    window.resize(outerWidthPixels - frame.left() - frame.right(),
                  outerHeightPixels - frame.top() - frame.bottom());
}

int outerWidthPixels(const orvessa::CardsF &window)
{
    return qRound(window.outerWidth() / 15);
}

int outerHeightPixels(const orvessa::CardsF &window)
{
    return qRound(window.outerHeight() / 15);
}

int runDragCost(orvessa::CardsF &window, int steps)
{
    turnPast(window);
    const int width = outerWidthPixels(window);
    const int height = outerHeightPixels(window);
    // One step untimed first: it allocates whatever a first drag does.
    dragTo(window, width, height + 1);
    window.repaint();
    dragTo(window, width, height);
    window.repaint();

    CALLGRIND_TOGGLE_COLLECT;
    for (int i = 0; i < steps; ++i) {
        dragTo(window, width, height + (i % 2 == 0 ? 1 : 0));
        window.repaint();
    }
    CALLGRIND_TOGGLE_COLLECT;
    CALLGRIND_DUMP_STATS_AT("drag");

    CALLGRIND_TOGGLE_COLLECT;
    for (int i = 0; i < steps; ++i) {
        dragTo(window, width, height + (i % 2 == 0 ? 0 : 1));
    }
    CALLGRIND_TOGGLE_COLLECT;
    CALLGRIND_DUMP_STATS_AT("drag-only");

    CALLGRIND_TOGGLE_COLLECT;
    for (int i = 0; i < steps; ++i) {
        orvessa::bench::repaintWhole(window);
    }
    CALLGRIND_TOGGLE_COLLECT;
    CALLGRIND_DUMP_STATS_AT("repaint");

    CALLGRIND_TOGGLE_COLLECT;
    for (int i = 0; i < steps; ++i) {
        window.repaint();
    }
    CALLGRIND_TOGGLE_COLLECT;
    CALLGRIND_DUMP_STATS_AT("top-level-repaint");
    say("steps " + std::to_string(steps));
    return 0;
}

// The pixel buffers one surface has gone through, seen from outside: a
// buffer is its address, whatever part of it the surface shows. A new
// buffer is allocated while the old one is still held, so two buffers in a
// row never share an address.
class BufferLog : public QObject {
public:
    BufferLog(QWidget *owner, std::function<QImage()> image) : m_image(std::move(image))
    {
        owner->installEventFilter(this);
        look();
    }

    void look()
    {
        const QImage &image = m_image();
        const uchar *now = image.constBits();
        if (m_buffers.empty() || m_buffers.back() != now) {
            m_buffers.push_back(now);
        }
    }

    int count() const { return static_cast<int>(m_buffers.size()); }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Before every event that may replace the buffer, the buffer the
        // previous one left is recorded.
        if (event->type() == QEvent::Resize || event->type() == QEvent::Paint) {
            look();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<QImage()> m_image;
    std::vector<const uchar *> m_buffers;
};

int runSweep(orvessa::CardsF &window)
{
    turnPast(window);
    std::vector<std::pair<std::string, std::unique_ptr<BufferLog>>> logs;
    logs.emplace_back("client",
                      std::make_unique<BufferLog>(window.clientArea(), [&window]() -> QImage {
                          return window.clientArea()->surface().image();
                      }));
    const auto cardSlots = orvessa::bench::cardSlots(window);
    for (int i = 0; i < orvessa::SlotCount; ++i) {
        orvessa::PictureBox *slot = cardSlots.at(i);
        logs.emplace_back("slot" + std::to_string(i),
                          std::make_unique<BufferLog>(
                              slot, [slot]() -> QImage { return slot->surface().image(); }));
    }
    // From the start size down to the smallest height, up to the largest
    // and back, one pixel of height at a time; the width follows.
    const int start = outerHeightPixels(window);
    const int lowest = qRound(6135 * 0.8 / 15);
    const int highest = qRound(6135 / 0.8 / 15);
    std::vector<int> heights;
    for (int h = start - 1; h >= lowest; --h) {
        heights.push_back(h);
    }
    for (int h = lowest + 1; h <= highest; ++h) {
        heights.push_back(h);
    }
    for (int h = highest - 1; h >= start; --h) {
        heights.push_back(h);
    }
    for (int h : heights) {
        dragTo(window, outerWidthPixels(window), h);
        window.repaint();
        for (auto &entry : logs) {
            entry.second->look();
        }
    }
    for (const auto &entry : logs) {
        say("sweep " + std::to_string(heights.size()) + ' ' + entry.first + ' ' +
            std::to_string(entry.second->count()));
    }
    return 0;
}

// The offscreen platform warns at every resize of a top-level window that
// it has no window manager to tell about size hints.
QtMessageHandler previousHandler = nullptr;

void quietSizeHints(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (!message.contains(QLatin1String("propagateSizeHints")) && previousHandler) {
        previousHandler(type, context, message);
    }
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s app|bare|headings startup|resize|dragcost [steps]|sweep\n",
                     argv[0]);
        return 2;
    }
    const std::string kind = argv[1];
    const std::string mode = argv[2];
    QApplication app(argc, argv);
    previousHandler = qInstallMessageHandler(quietSizeHints);
    // As the program's main() sets itself up; the bare window too, so that
    // the two differ only in their windows.
    QApplication::setApplicationName(QStringLiteral("Orvessa Tarot"));
    QApplication::setApplicationVersion(QString::fromLatin1(orvessa::OrvessaVersion));
    QApplication::setDesktopFileName(QStringLiteral("example.orvessa.Tarot"));
    if (kind == "bare" || kind == "headings") {
        QMainWindow window;
        orvessa::bench::addBareMenus(window);
        if (kind == "headings") {
            orvessa::bench::addHeadings(window);
        }
        if (mode == "startup") {
            return runStartup(window);
        }
        if (mode == "resize") {
            return runResize(window);
        }
        return 2;
    }
    ProgramServices services;
    orvessa::CardsF window(services.services(mode == "dragcost" || mode == "sweep"));
    services.messages.setParent(&window);
    if (mode == "startup") {
        return runStartup(window);
    }
    if (mode == "resize") {
        return runResize(window);
    }
    if (mode == "dragcost") {
        return runDragCost(window, argc > 3 ? std::atoi(argv[3]) : 20);
    }
    if (mode == "sweep") {
        return runSweep(window);
    }
    return 2;
}
