// SPDX-FileCopyrightText: 2026 The Orvessa Tarot developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// own
#include "platform/windowing/windowsystem.h"

// Qt
#include <QWidget>

// std
#include <functional>
#include <optional>
#include <vector>

namespace orvessa::test {

// A window manager played by a script: it configures the window, changes
// its state, announces its frame and holds the button when told to, and
// notes every request the window makes and every time it asks whether a
// button is held. Like Qt on X11, the widget takes each configured size
// as it is reported, and the size the window asks for at once.
class ScriptedWindowSystem : public WindowSystem {
    Q_OBJECT
public:
    explicit ScriptedWindowSystem(QWidget *window);

    void start() override;
    WindowManagerState state() const override { return m_state; }
    bool announcesFrame() const override { return frameAnnounced; }
    bool reportsEveryConfigure() const override { return everyConfigure; }
    bool askButtonHeld() override;
    bool hidesButtons() const override { return buttonsHidden; }
    void requestSize(const QSize &size) override;
    // Where the frame is read from the geometry, reports it as it stands.
    void lookAtFrame() override;

    void setState(const WindowManagerState &state);
    // Announced at once where the window is shown, else when it is; where
    // the window manager announces no frame, it is read at the next look.
    void announceFrame(const QMargins &frame);
    void configure(const QSize &size, bool afterRequest = true);
    // The size the window manager last configured the window to.
    QSize configuredSize() const { return m_configured; }

    // Where set, the window manager answers each request a moment later
    // by configuring the window to the size this gives.
    std::function<QSize(const QSize &asked)> answer;
    // Where set, the window manager grants each request a moment later and
    // puts this size straight back, as mutter does in a resize of its own.
    std::optional<QSize> overruleWith;
    // X11's route, as the window hears it: every configure reported and
    // the frame announced; otherwise the geometry's, where the platform
    // reports the size the window stands at and the frame is looked at.
    bool everyConfigure = true;
    bool frameAnnounced = true;
    bool buttonHeld = false;
    // The window manager holds the keyboard: a resize from the keys.
    bool keyboardHeld = false;
    // A compositor's X server, whose word on the button is no word: it is
    // still given as the server gives it, and the window must not trust it.
    bool buttonsHidden = false;
    std::vector<QSize> requests;
    // For each request, what `moment` said when it was made, and when
    // (by clock()).
    std::vector<int> requestMoments;
    std::vector<qint64> requestTimes;
    // Set by the script as it goes: the requests are stamped with it.
    int moment = 0;
    // The time requests are stamped with, in milliseconds: since the
    // window manager was made, unless replaced.
    std::function<qint64()> clock;
    // Requests made while the button was held: the window manager holds
    // the frame then, and a request would fight the user's drag.
    int requestsWhileButtonHeld = 0;
    // Requests made while the keyboard was held: a resize from the keys
    // overrides them, and leaves the window where its keys put it.
    int requestsWhileKeyboardHeld = 0;
    int buttonQuestions = 0;

private:
    QWidget *m_window;
    WindowManagerState m_state;
    QMargins m_frame;
    QSize m_configured;
    bool m_started = false;
};

} // namespace orvessa::test
