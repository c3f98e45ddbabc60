// SPDX-FileCopyrightText: 2026 The Orvessa Tarot developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Start-up of the program to its first painted frame, side by side with a
// bare QMainWindow carrying the same menus, each in a fresh process so that
// library loading, fonts and the image store all count. Reports the times,
// their ratio and the peak resident memory of both.

// own
#include "platform/services/qtclipboard.h"
#include "platform/services/qtmessagebox.h"
#include "platform/services/systemclock.h"
#include "platform/services/systemrandom.h"
#include "window/cardsf.h"

// Qt
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QTimer>

// std
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// Waits for the first paint of the window it watches, then ends the loop.
class FirstPaint : public QObject {
public:
    // Passes every event on, the paint included, so watching does not change what the window does.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !m_seen) {
            m_seen = true;
            // Tell the parent at once; the frame counts, tearing down does not.
            std::fputs("painted\n", stdout);
            // On a pipe stdout is fully buffered: without the flush the line would wait until the
            // process ends, and the parent would time the teardown too.
            std::fflush(stdout);
            // The zero timer fires from the event loop, so the loop ends only after this paint
            // event has been delivered.
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool m_seen = false;
};

void bareMenus(QMainWindow &window)
{
    QMenuBar *bar = window.menuBar();
    QMenu *file = bar->addMenu(QStringLiteral("File"));
    file->addAction(QStringLiteral("New Reading"));
    file->addSeparator();
    file->addAction(QStringLiteral("Save as TXT"));
    QMenu *options = bar->addMenu(QStringLiteral("Options"));
    for (const char *caption : {"Reversal", "Duplicate", "Mouse Pointer"}) {
        QAction *entry = options->addAction(QString::fromLatin1(caption));
        entry->setCheckable(true);
        entry->setChecked(true);
    }
    QMenu *background = options->addMenu(QStringLiteral("Background"));
    for (const char *caption : {"Red", "Green", "Yellow", "Blue", "Magenta", "Cyan", "White", "",
                                "Fire", "Grass", "Sand", "Sky", "Water"}) {
        if (*caption) {
            background->addAction(QString::fromLatin1(caption));
        } else {
            background->addSeparator();
        }
    }
    options->addSeparator();
    options->addAction(QStringLiteral("Save Options"))->setEnabled(false);
    QMenu *help = bar->addMenu(QStringLiteral("Help"));
    help->addAction(QStringLiteral("Instructions"));
    help->addAction(QStringLiteral("About"));
    window.resize(611, 370);
}

// Runs in the fresh process and writes the two lines runChild parses: "painted" from the watcher,
// then the peak memory once the loop has ended. Any kind other than "app" gets the bare window.
int child(const std::string &kind, int argc, char **argv)
{
    QApplication app(argc, argv);
    // Declared before either window, so it outlives the one it watches.
    FirstPaint watcher;
    int result = 0;
    if (kind == "app") {
        // The services are declared before the window, so they are destroyed after the window that
        // was handed their addresses.
        orvessa::SystemRandom random;
        orvessa::SystemClock clock;
        orvessa::QtMessageBox messages;
        orvessa::QtClipboard clipboard;
        orvessa::Services services{&random, &clock, &messages, &clipboard};
        orvessa::CardsF window(services);
        window.installEventFilter(&watcher);
        window.show();
        result = app.exec();
    } else {
        QMainWindow window;
        bareMenus(window);
        window.installEventFilter(&watcher);
        window.show();
        result = app.exec();
    }
    // The window is gone by now, but ru_maxrss is a high-water mark and still covers it.
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("%ld\n", usage.ru_maxrss);
    std::fflush(stdout);
    return result;
}

// The figures of one child; a zero means that the child did not deliver that figure.
struct Run {
    double seconds = 0;
    long peakKiB = 0;
};

// Path of this executable, set in main() before the benchmarks run, as runChild starts it again.
std::string self;

// Times a child from just before the fork to its first complete line, then reads on to the end of
// its output for the memory figure.
Run runChild(const char *kind)
{
    int pipeFd[2];
    if (pipe(pipeFd) != 0) {
        return {};
    }
    const auto start = Clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(pipeFd[1], STDOUT_FILENO);
        close(pipeFd[0]);
        close(pipeFd[1]);
        // These arguments give the child an argc of 3, which main() checks for.
        execl(self.c_str(), self.c_str(), "--child", kind, static_cast<char *>(nullptr));
        // Reached only if execl fails; _exit skips the exit handlers and the unflushed output
        // copied from the parent.
        _exit(127);
    }
    // While the parent held this write end open, read() would never report the end of the output.
    close(pipeFd[1]);
    std::string out;
    char buffer[64];
    ssize_t n;
    Run run;
    while ((n = read(pipeFd[0], buffer, sizeof buffer)) > 0) {
        out.append(buffer, static_cast<size_t>(n));
        // A line may arrive in pieces, so the whole text so far is searched; only the first
        // newline stops the clock.
        if (run.seconds == 0 && out.find('\n') != std::string::npos) {
            run.seconds = std::chrono::duration<double>(Clock::now() - start).count();
        }
    }
    close(pipeFd[0]);
    int status = 0;
    // Reaps the child, so that it has ended before the next run starts.
    waitpid(pid, &status, 0);
    // The second line is the child's peak resident memory in KiB.
    const std::size_t line = out.find('\n');
    // For "painted\n51200\n" the newline is at 7, so atol starts at 8 and reads 51200.
    run.peakKiB = line == std::string::npos ? 0 : std::atol(out.c_str() + line + 1);
    return run;
}

// Kept outside the benchmarks so that main() can compare both sides after they have run.
std::vector<Run> appRuns;
std::vector<Run> bareRuns;

long peak(const std::vector<Run> &runs)
{
    long value = 0;
    for (const Run &run : runs) {
        value = std::max(value, run.peakKiB);
    }
    return value;
}

void startup(benchmark::State &state, const char *kind, std::vector<Run> &runs)
{
    for (auto _ : state) {
        const Run run = runChild(kind);
        state.SetIterationTime(run.seconds);
        runs.push_back(run);
    }
    state.counters["peak_rss_MiB"] = peak(runs) / 1024.0;
}

// Takes a copy, so sorting leaves the caller's runs in order. Of 15 runs it picks index 7, the
// middle one; an even count gives the upper of the two middle ones.
double median(std::vector<Run> runs)
{
    if (runs.empty()) {
        return 0;
    }
    std::sort(runs.begin(), runs.end(),
              [](const Run &a, const Run &b) { return a.seconds < b.seconds; });
    return runs[runs.size() / 2].seconds;
}

} // namespace

// Manual time makes the reported figure the one passed to SetIterationTime, without the child's
// teardown.
BENCHMARK_CAPTURE(startup, bare_main_window, "bare", bareRuns)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(15);
BENCHMARK_CAPTURE(startup, orvessa_tarot, "app", appRuns)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(15);

int main(int argc, char **argv)
{
    // Must come before the benchmark library sees the arguments: a child only shows its window and
    // never runs benchmarks.
    if (argc == 3 && std::strcmp(argv[1], "--child") == 0) {
        return child(argv[2], argc, argv);
    }
    self = "/proc/self/exe";
    char path[4096];
    // readlink adds no terminator, so one byte is kept free for it. If it fails, the /proc link
    // itself remains as the path.
    const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
    if (length > 0) {
        path[length] = '\0';
        self = path;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    const double bare = median(bareRuns);
    const double app = median(appRuns);
    // If only one side has run, for instance under a benchmark filter, the other median is 0 and
    // there is no ratio to print.
    if (bare > 0 && app > 0) {
        std::printf("start-up to first frame (median): bare %.1f ms, program %.1f ms, ratio %.3f "
                    "(target at most 1.25)\n",
                    bare * 1000, app * 1000, app / bare);
        std::printf("peak resident memory: bare %.1f MiB, program %.1f MiB, difference %.1f MiB "
                    "(target at most 10)\n",
                    peak(bareRuns) / 1024.0, peak(appRuns) / 1024.0,
                    (peak(appRuns) - peak(bareRuns)) / 1024.0);
    }
    return 0;
}
