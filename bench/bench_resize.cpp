// SPDX-FileCopyrightText: 2026 The Orvessa Tarot developers
// SPDX-License-Identifier: GPL-3.0-or-later

// One drag of the main window's frame, handled as the program handles it:
// the resize event, every nested pass with its scaling and its three slot
// renders, the single resize of the window that settles it, and the
// repaint that shows it. Side by side with one plain repaint of the same
// window, every widget of it painted afresh, and as a multiple of it.

// own
#include "bench/barewindow.h"
#include "bench/cardslots.h"
#include "bench/wholerepaint.h"
#include "platform/controls/picturebox.h"
#include "platform/services/qtclipboard.h"
#include "platform/services/qtmessagebox.h"
#include "platform/services/systemclock.h"
#include "platform/services/systemrandom.h"
#include "window/cardsf.h"

// Qt
#include <QApplication>
#include <QMainWindow>

// std
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// The offscreen platform warns at every resize of a top-level window that
// it has no window manager to tell about size hints; the tables read better
// without it.
QtMessageHandler previousHandler = nullptr;

void quietSizeHints(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (!message.contains(QLatin1String("propagateSizeHints")) && previousHandler) {
        previousHandler(type, context, message);
    }
}

QApplication &application()
{
    static int argc = 1;
    static char name[] = "orvessa-bench";
    static char *argv[] = {name, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    // Never destroyed: at exit, after main(), Qt's own globals may already
    // be gone, and tearing the application down is no part of a benchmark.
    static QApplication *const app = new QApplication(argc, argv);
    if (!previousHandler) {
        previousHandler = qInstallMessageHandler(quietSizeHints);
    }
    return *app;
}

// A shown main window at its start size, with the Past card turned so that
// one slot paints a face and shows its meaning.
class ShownWindow {
public:
    ShownWindow() : m_window(std::make_unique<orvessa::CardsF>(services()))
    {
        application();
        m_window->show();
        QCoreApplication::processEvents();
        turnPastCard();
        QCoreApplication::processEvents();
    }

    orvessa::CardsF &operator*() { return *m_window; }
    orvessa::CardsF *operator->() { return m_window.get(); }

    // Resizes the window as a drag of its frame ends: the outer size in
    // whole pixels, less the frame the window manager draws.
    void drag(double outerWidth, double outerHeight)
    {
        const QMargins frame = m_window->frameExtents();
        m_window->resize(qRound(outerWidth / 15) - frame.left() - frame.right(),
                         qRound(outerHeight / 15) - frame.top() - frame.bottom());
    }

private:
    void turnPastCard() { orvessa::bench::turn(*orvessa::bench::cardSlots(*m_window).at(0)); }

    orvessa::Services services()
    {
        application();
        return orvessa::Services{&m_random, &m_clock, &m_messages, &m_clipboard};
    }

    orvessa::SystemRandom m_random;
    orvessa::SystemClock m_clock;
    orvessa::QtMessageBox m_messages;
    orvessa::QtClipboard m_clipboard;
    std::unique_ptr<orvessa::CardsF> m_window;
};

double seconds(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration<double>(to - from).count();
}

double median(std::vector<double> values)
{
    if (values.empty()) {
        return 0;
    }
    const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}

// Every iteration times one drag, the repaint that shows it, one plain
// repaint of the settled window and one repaint of its top-level widget
// alone, alternated in the same run so that the machine's load weighs on
// all alike. The benchmark's own time is the drag with its repaint: a drag
// costs what it takes until the screen shows it, however the work is split
// between the passes and the paint. The plain repaint paints every widget
// afresh; the first one after a drag also draws its texts at their new
// sizes for the first time, so the one timed is the second, of a window
// that has settled.
template <typename Drag> void timeDrags(benchmark::State &state, QWidget &window, Drag drag)
{
    std::vector<double> drags;
    std::vector<double> shown;
    std::vector<double> repaints;
    std::vector<double> topLevel;
    for (auto _ : state) {
        const auto start = Clock::now();
        drag();
        const auto dragged = Clock::now();
        window.repaint();
        const auto painted = Clock::now();
        orvessa::bench::repaintWhole(window);
        const auto settled = Clock::now();
        orvessa::bench::repaintWhole(window);
        const auto plain = Clock::now();
        window.repaint();
        const auto alone = Clock::now();
        state.SetIterationTime(seconds(start, painted));
        drags.push_back(seconds(start, dragged));
        shown.push_back(seconds(start, painted));
        repaints.push_back(seconds(settled, plain));
        topLevel.push_back(seconds(plain, alone));
    }
    const double repaint = median(repaints);
    const double alone = median(topLevel);
    state.counters["median_drag_shown_us"] = median(shown) * 1e6;
    state.counters["median_drag_only_us"] = median(drags) * 1e6;
    state.counters["median_plain_repaint_us"] = repaint * 1e6;
    state.counters["x_plain_repaint"] = repaint > 0 ? median(shown) / repaint : 0;
    state.counters["drag_only_x_plain_repaint"] = repaint > 0 ? median(drags) / repaint : 0;
    state.counters["median_top_level_repaint_us"] = alone * 1e6;
    state.counters["x_top_level_repaint"] = alone > 0 ? median(shown) / alone : 0;
}

void countPasses(benchmark::State &state, ShownWindow &window, int before)
{
    state.counters["passes_per_drag"] =
        (window->resizePasses() - before) / static_cast<double>(state.iterations());
}

// A live drag: the height one pixel up, then back, each settled by the
// width following it (two passes).
void BM_DragOnePixel(benchmark::State &state)
{
    ShownWindow window;
    const int before = window->resizePasses();
    bool grown = false;
    timeDrags(state, *window, [&] {
        window.drag(window->outerWidth(), grown ? 6135 : 6150);
        grown = !grown;
    });
    countPasses(state, window, before);
}

// The longest drag the rules know: a width past its limit, which three
// passes take back to where the window was.
void BM_DragWidthPastTheLimit(benchmark::State &state)
{
    ShownWindow window;
    const int before = window->resizePasses();
    timeDrags(state, *window, [&] { window.drag(12000, 6135); });
    countPasses(state, window, before);
}

// The same one-pixel drag of a bare QMainWindow with the same menus, the
// corner out and back as the program's rules settle it: what Qt itself
// spends resizing and repainting a window, against its plain repaint.
void BM_BareDragOnePixel(benchmark::State &state)
{
    application();
    QMainWindow window;
    orvessa::bench::addBareMenus(window);
    window.show();
    QCoreApplication::processEvents();
    const QSize start = window.size();
    bool grown = false;
    timeDrags(state, window, [&] {
        window.resize(grown ? start : start + QSize(1, 1));
        grown = !grown;
    });
}

// What the drags are measured against: painting the whole window once.
void BM_PlainRepaint(benchmark::State &state)
{
    ShownWindow window;
    for (auto _ : state) {
        orvessa::bench::repaintWhole(*window);
    }
}

} // namespace

// At least 15 of each, as the figures are medians on a loaded machine.
BENCHMARK(BM_DragOnePixel)->UseManualTime()->Unit(benchmark::kMicrosecond)->MinTime(0.5);
BENCHMARK(BM_DragWidthPastTheLimit)->UseManualTime()->Unit(benchmark::kMicrosecond)->MinTime(0.5);
BENCHMARK(BM_BareDragOnePixel)->UseManualTime()->Unit(benchmark::kMicrosecond)->MinTime(0.5);
BENCHMARK(BM_PlainRepaint)->Unit(benchmark::kMicrosecond);
