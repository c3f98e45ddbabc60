// SPDX-FileCopyrightText: 2026 The Orvessa Tarot developers
// SPDX-License-Identifier: GPL-3.0-or-later

// own
#include "platform/windowing/geometrywindowsystem.h"

// Qt
#include <QEvent>
#include <QWidget>
#include <QWindow>

namespace orvessa {

GeometryWindowSystem::GeometryWindowSystem(QWidget *window) : m_window(window) {}

void GeometryWindowSystem::start()
{
    if (QWindow *handle = m_window->windowHandle()) {
        handle->installEventFilter(this);
    }
}

WindowManagerState GeometryWindowSystem::state() const
{
    WindowManagerState state;
    state.maximizedVertically = m_window->isMaximized();
    state.maximizedHorizontally = m_window->isMaximized();
    state.fullScreen = m_window->isFullScreen();
    return state;
}

void GeometryWindowSystem::requestSize(const QSize &size)
{
    if (m_window->size() == size) {
        return;
    }
    m_requesting = true;
    m_window->resize(size);
    m_requesting = false;
}

void GeometryWindowSystem::lookAtFrame()
{
    const QRect outer = m_window->frameGeometry();
    const QRect inner = m_window->geometry();
    emit frameChanged(QMargins(inner.left() - outer.left(), inner.top() - outer.top(),
                               outer.right() - inner.right(), outer.bottom() - inner.bottom()));
}

bool GeometryWindowSystem::eventFilter(QObject *watched, QEvent *event)
{
    // The platform window hears of every size the window manager confirms,
    // also of the one the program asked for, for which the widget raises
    // nothing. The size is read from the platform window as it stands: a
    // platform that queues its reports may deliver one it has already
    // replaced.
    if (event->type() == QEvent::Resize && watched == m_window->windowHandle()) {
        emit configured(m_window->windowHandle()->size(), /*afterRequest=*/!m_requesting);
    }
    return WindowSystem::eventFilter(watched, event);
}

} // namespace orvessa
