// SPDX-FileCopyrightText: 2026 The Orvessa Tarot developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The signals that end the program: heard from the event loop alone, never
// failing a call they interrupt, and passed on to whoever started the
// program once it has cleaned up.

// own
#include "platform/services/endsignals.h"

// Qt
#include <QSignalSpy>
#include <QTest>

// std
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <pthread.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using namespace orvessa;

namespace {

// Puts a signal's action back as it was when the test started.
struct KeptAction {
    int number;
    struct sigaction earlier = {};
    explicit KeptAction(int signalNumber) : number(signalNumber)
    {
        ::sigaction(number, nullptr, &earlier);
    }
    ~KeptAction() { ::sigaction(number, &earlier, nullptr); }
    KeptAction(const KeptAction &) = delete;
    KeptAction &operator=(const KeptAction &) = delete;
};

void addSignalRows()
{
    QTest::addColumn<int>("number");
    QTest::newRow("SIGTERM, the session ends") << SIGTERM;
    QTest::newRow("SIGHUP, the terminal closed") << SIGHUP;
    QTest::newRow("SIGINT, Ctrl+C") << SIGINT;
}

} // namespace

class TestEndSignals : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void signalIsHeardBetweenEventsOnly_data();
    void signalIsHeardBetweenEventsOnly();
    void interruptedCallCarriesOn();
    void signalIgnoredAtStartStaysIgnored();
    void endByEndsTheProcessByThatSignal_data();
    void endByEndsTheProcessByThatSignal();
};

void TestEndSignals::initTestCase()
{
    // As a terminal's shell starts a program. A script that runs the suite
    // in the background leaves SIGINT ignored, which the program rightly
    // keeps ignoring.
    for (const int number : EndSignals::Handled) {
        QVERIFY(::signal(number, SIG_DFL) != SIG_ERR);
    }
}

// Catches a handler that does the work itself, in the middle of whatever
// the program was doing (a save), and a signal that gets lost.
void TestEndSignals::signalIsHeardBetweenEventsOnly_data()
{
    addSignalRows();
}

void TestEndSignals::signalIsHeardBetweenEventsOnly()
{
    QFETCH(int, number);
    EndSignals endSignals;
    QSignalSpy arrived(&endSignals, &EndSignals::arrived);
    QVERIFY(::raise(number) == 0);
    // The handler has run by now, yet nothing has heard of it.
    QCOMPARE(arrived.count(), 0);
    QCOMPARE(endSignals.received(), 0);
    QTRY_COMPARE(arrived.count(), 1);
    QCOMPARE(arrived.at(0).at(0).toInt(), number);
    QCOMPARE(endSignals.received(), number);
}

// Catches a handler installed without SA_RESTART: a save's write or flush
// that the signal interrupts would fail with EINTR, and be undone for
// nothing. A read that waits on a pipe stands for a slow disk's call.
void TestEndSignals::interruptedCallCarriesOn()
{
    EndSignals endSignals;
    QSignalSpy arrived(&endSignals, &EndSignals::arrived);
    int ends[2] = {-1, -1};
    QVERIFY(::pipe2(ends, O_CLOEXEC) == 0);
    const pthread_t waiting = ::pthread_self();
    std::thread disk([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        ::pthread_kill(waiting, SIGTERM);
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        const char byte = 'x';
        [[maybe_unused]] const ssize_t written = ::write(ends[1], &byte, 1);
    });
    char byte = 0;
    const ssize_t got = ::read(ends[0], &byte, 1);
    const int error = errno;
    disk.join();
    ::close(ends[0]);
    ::close(ends[1]);
    QVERIFY2(got == 1, qPrintable(QString::fromLocal8Bit(std::strerror(error))));
    QTRY_COMPARE(endSignals.received(), SIGTERM);
}

// Catches a program started with nohup, or in the background by a script,
// that ends on the signal it was told to ignore.
void TestEndSignals::signalIgnoredAtStartStaysIgnored()
{
    const KeptAction kept(SIGHUP);
    QVERIFY(::signal(SIGHUP, SIG_IGN) != SIG_ERR);
    EndSignals endSignals;
    QSignalSpy arrived(&endSignals, &EndSignals::arrived);
    QVERIFY(::raise(SIGHUP) == 0);
    // The pipe keeps its order: an ignored SIGHUP written would come first.
    QVERIFY(::raise(SIGTERM) == 0);
    QTRY_COMPARE(arrived.count(), 1);
    QCOMPARE(endSignals.received(), SIGTERM);
}

void TestEndSignals::endByEndsTheProcessByThatSignal_data()
{
    addSignalRows();
}

// Catches an end that a shell would take for an ordinary exit: the status
// must name the signal, even where it is still caught, ignored or blocked
// when the program has cleaned up.
void TestEndSignals::endByEndsTheProcessByThatSignal()
{
    QFETCH(int, number);
    const pid_t child = ::fork();
    QVERIFY(child >= 0);
    if (child == 0) {
        ::signal(number, SIG_IGN);
        sigset_t blocked;
        sigemptyset(&blocked);
        sigaddset(&blocked, number);
        ::pthread_sigmask(SIG_BLOCK, &blocked, nullptr);
        ::_exit(EndSignals::endBy(number) == 128 + number ? 1 : 2);
    }
    int status = 0;
    QCOMPARE(::waitpid(child, &status, 0), child);
    QVERIFY2(WIFSIGNALED(status), qPrintable(QStringLiteral("exited with %1").arg(status)));
    QCOMPARE(WTERMSIG(status), number);
}

QTEST_GUILESS_MAIN(TestEndSignals)
#include "tst_endsignals.moc"
