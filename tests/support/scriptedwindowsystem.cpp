// SPDX-FileCopyrightText: 2026 The Orvessa Tarot developers
// SPDX-License-Identifier: GPL-3.0-or-later

// own
#include "support/scriptedwindowsystem.h"

// Qt
#include <QElapsedTimer>
#include <QTimer>

namespace orvessa::test {

// Plays the window system for a test: it logs each size request with its moment and time, resizes
// the window at once if needed, and sends any scripted answer through configure 5 ms later. Frame
// changes are held back until start has run. The clock set here counts milliseconds from
// construction.
ScriptedWindowSystem::ScriptedWindowSystem(QWidget *window) : m_window(window)
{
    QElapsedTimer made;
    made.start();
    clock = [made] { return made.elapsed(); };
}

void ScriptedWindowSystem::start()
{
    m_started = true;
    // A frame stored before the start is reported now, unless all its margins are zero.
    if (!m_frame.isNull()) {
        emit frameChanged(m_frame);
    }
}

bool ScriptedWindowSystem::askButtonHeld()
{
    ++buttonQuestions;
    return buttonHeld || keyboardHeld;
}

void ScriptedWindowSystem::requestSize(const QSize &size)
{
    requests.push_back(size);
    requestMoments.push_back(moment);
    requestTimes.push_back(clock());
    requestsWhileButtonHeld += buttonHeld && !buttonsHidden ? 1 : 0;
    requestsWhileKeyboardHeld += keyboardHeld ? 1 : 0;
    if (m_window->size() != size) {
        m_window->resize(size);
    }
    if (answer) {
        // The answer is worked out when the timer fires, so it must still be set then;
        // overruleWith is copied at the request.
        QTimer::singleShot(5, this, [this, size] { configure(answer(size)); });
    }
    if (overruleWith) {
        QTimer::singleShot(5, this, [this, size, own = *overruleWith] {
            configure(size);
            configure(own);
        });
    }
}

void ScriptedWindowSystem::setState(const WindowManagerState &state)
{
    m_state = state;
    emit stateChanged();
}

void ScriptedWindowSystem::announceFrame(const QMargins &frame)
{
    m_frame = frame;
    // With frameAnnounced off the new frame is only stored, until lookAtFrame reports it.
    if (m_started && frameAnnounced) {
        emit frameChanged(frame);
    }
}

void ScriptedWindowSystem::lookAtFrame()
{
    if (m_started && !frameAnnounced) {
        emit frameChanged(m_frame);
    }
}

void ScriptedWindowSystem::configure(const QSize &size, bool afterRequest)
{
    m_configured = size;
    // Listeners hear of the size before the window is resized to it.
    emit configured(size, afterRequest);
    if (m_window->size() != size) {
        m_window->resize(size);
    }
}

} // namespace orvessa::test
