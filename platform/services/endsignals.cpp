// SPDX-FileCopyrightText: 2026 The Orvessa Tarot developers
// SPDX-License-Identifier: GPL-3.0-or-later

// own
#include "platform/services/endsignals.h"

// Qt
#include <QSocketNotifier>

// std
#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace orvessa {

namespace {

// The pipe's end the handler writes to, -1 while none is installed. A
// lock-free atomic is one of the few things a handler may read.
std::atomic<int> handlerPipe{-1};
static_assert(std::atomic<int>::is_always_lock_free);

extern "C" void onEndSignal(int signalNumber)
{
    // The handler may interrupt code that is about to read errno.
    const int savedErrno = errno;
    const auto byte = static_cast<unsigned char>(signalNumber);
    // A full pipe holds signals enough already: this one may be lost.
    [[maybe_unused]] const ssize_t written = ::write(handlerPipe.load(), &byte, 1);
    errno = savedErrno;
}

void restoreDefault(int signalNumber)
{
    struct sigaction fallback = {};
    fallback.sa_handler = SIG_DFL;
    sigemptyset(&fallback.sa_mask);
    ::sigaction(signalNumber, &fallback, nullptr);
}

} // namespace

EndSignals::EndSignals(QObject *parent) : QObject(parent)
{
    int ends[2] = {-1, -1};
    // Without a pipe the signals keep their default actions: the program
    // ends at once, as it would without this.
    if (::pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0) {
        return;
    }
    m_readEnd = ends[0];
    m_writeEnd = ends[1];
    m_notifier = new QSocketNotifier(m_readEnd, QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &EndSignals::readPipe);
    handlerPipe.store(m_writeEnd);

    struct sigaction action = {};
    action.sa_handler = onEndSignal;
    sigemptyset(&action.sa_mask);
    // A call that a signal interrupts carries on instead of failing with
    // EINTR: a save's write or flush never fails because of one.
    action.sa_flags = SA_RESTART;
    for (size_t i = 0; i < Handled.size(); ++i) {
        struct sigaction earlier = {};
        if (::sigaction(Handled[i], nullptr, &earlier) != 0 || earlier.sa_handler == SIG_IGN) {
            continue;
        }
        m_caught[i] = ::sigaction(Handled[i], &action, nullptr) == 0;
    }
}

EndSignals::~EndSignals()
{
    // The default actions first: a signal that comes meanwhile still ends
    // the program, where a closed pipe would lose it.
    for (size_t i = 0; i < Handled.size(); ++i) {
        if (m_caught[i]) {
            restoreDefault(Handled[i]);
        }
    }
    if (m_readEnd < 0) {
        return;
    }
    int mine = m_writeEnd;
    handlerPipe.compare_exchange_strong(mine, -1);
    delete m_notifier;
    ::close(m_readEnd);
    ::close(m_writeEnd);
}

int EndSignals::endBy(int signalNumber)
{
    restoreDefault(signalNumber);
    sigset_t only;
    sigemptyset(&only);
    sigaddset(&only, signalNumber);
    ::pthread_sigmask(SIG_UNBLOCK, &only, nullptr);
    ::raise(signalNumber);
    return 128 + signalNumber;
}

void EndSignals::readPipe()
{
    unsigned char byte = 0;
    while (::read(m_readEnd, &byte, 1) == 1) {
        if (m_received == 0) {
            m_received = byte;
        }
        Q_EMIT arrived(byte);
    }
}

} // namespace orvessa
