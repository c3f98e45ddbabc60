// SPDX-FileCopyrightText: 2026 The Orvessa Tarot developers
// SPDX-License-Identifier: GPL-3.0-or-later

// One drag of the main window's frame, handled as the program handles it:
// the resize event, every nested pass with its scaling and its three slot
// renders, and the single resize of the window that settles it. Side by
// side with one plain repaint of the same window, and as a multiple of it.

// own
#include "platform/picturebox.h"
#include "platform/qtclipboard.h"
#include "platform/qtmessagebox.h"
#include "platform/systemclock.h"
#include "platform/systemrandom.h"
#include "window/cardsf.h"

// Qt
#include <QApplication>
#include <QKeyEvent>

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
    static QApplication app(argc, argv);
    if (!previousHandler) {
        previousHandler = qInstallMessageHandler(quietSizeHints);
    }
    return app;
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
    // The window keeps its slots to itself: find the Past one as a screen
    // reader would, and turn it as the keyboard does.
    void turnPastCard()
    {
        for (auto *slot : m_window->findChildren<orvessa::PictureBox *>()) {
            if (slot->accessibleName().startsWith(QLatin1String("Past"))) {
                QKeyEvent space(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier);
                QCoreApplication::sendEvent(slot, &space);
            }
        }
    }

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

// The median time of one plain repaint of the whole window, in seconds.
double plainRepaintSeconds(orvessa::CardsF &window)
{
    std::vector<double> times;
    for (int i = 0; i < 201; ++i) {
        const auto start = Clock::now();
        window.repaint();
        times.push_back(std::chrono::duration<double>(Clock::now() - start).count());
    }
    std::nth_element(times.begin(), times.begin() + 100, times.end());
    return times[100];
}

// Times one drag as the benchmark's own clock, and adds it to the total.
template <typename Drag> void timeDrag(benchmark::State &state, double &total, Drag drag)
{
    const auto start = Clock::now();
    drag();
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    state.SetIterationTime(seconds);
    total += seconds;
}

void reportAgainstRepaint(benchmark::State &state, orvessa::CardsF &window, int passes,
                          double seconds)
{
    const double drags = static_cast<double>(state.iterations());
    const double perDrag = seconds / drags;
    state.counters["passes_per_drag"] = passes / drags;
    state.counters["x_plain_repaint"] = perDrag / plainRepaintSeconds(window);
}

// A live drag: the height one pixel up, then back, each settled by the
// width following it (two passes).
void BM_DragOnePixel(benchmark::State &state)
{
    ShownWindow window;
    double seconds = 0;
    const int before = window->resizePasses();
    bool grown = false;
    for (auto _ : state) {
        const double width = window->outerWidth();
        timeDrag(state, seconds, [&] { window.drag(width, grown ? 6135 : 6150); });
        grown = !grown;
    }
    reportAgainstRepaint(state, *window, window->resizePasses() - before, seconds);
}

// The longest drag the rules know: a width past its limit, which three
// passes take back to where the window was.
void BM_DragWidthPastTheLimit(benchmark::State &state)
{
    ShownWindow window;
    double seconds = 0;
    const int before = window->resizePasses();
    for (auto _ : state) {
        timeDrag(state, seconds, [&] { window.drag(12000, 6135); });
    }
    reportAgainstRepaint(state, *window, window->resizePasses() - before, seconds);
}

// What the drags are measured against: painting the whole window once.
void BM_PlainRepaint(benchmark::State &state)
{
    ShownWindow window;
    for (auto _ : state) {
        window->repaint();
    }
}

} // namespace

BENCHMARK(BM_DragOnePixel)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DragWidthPastTheLimit)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlainRepaint)->Unit(benchmark::kMicrosecond);
