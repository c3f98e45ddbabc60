// SPDX-FileCopyrightText: 2026 The Orvessa Tarot developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// own
#include "platform/windowing/windowsystem.h"

namespace orvessa {

// The window system as Qt alone shows it, where no window manager says
// more (offscreen, a Wayland compositor): the state is Qt's, the frame is
// read from the window's geometry after each move and resize, and every
// size the platform window reports counts as the answer to the latest
// request. No button is ever held as far as the window can tell.
class GeometryWindowSystem : public WindowSystem {
    Q_OBJECT
public:
    explicit GeometryWindowSystem(QWidget *window);

    void start() override;
    WindowManagerState state() const override;
    bool announcesFrame() const override { return false; }
    bool reportsEveryConfigure() const override { return false; }
    bool askButtonHeld() override { return false; }
    void requestSize(const QSize &size) override;
    void lookAtFrame() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

    QWidget *m_window;

private:
    // Inside requestSize(): the resize the platform window reports is the
    // request itself.
    bool m_requesting = false;
};

} // namespace orvessa
