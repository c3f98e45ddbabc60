// SPDX-FileCopyrightText: 2026 The Orvessa Tarot developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// own
#include "platform/forms/sizeowner.h"

// Qt
#include <QAbstractNativeEventFilter>
#include <QObject>
#include <QWidget>

// std
#include <cstdint>
#include <functional>

struct xcb_connection_t;

namespace orvessa {

// The state an X11 window manager keeps on a top-level window, read from
// its properties: _NET_WM_STATE for maximized in either direction and full
// screen, _GTK_EDGE_CONSTRAINTS for a window snapped to screen edges; and
// the sizes the window manager configures it to.
// Qt reports a window as maximized only when it is maximized both ways, and
// never as snapped. On other platforms nothing is read and the state is
// empty.
class X11WindowState : public QObject, public QAbstractNativeEventFilter {
    Q_OBJECT
public:
    explicit X11WindowState(QWidget *window);
    ~X11WindowState() override;

    // True when the program runs on X11 and the state can be read.
    bool available() const { return m_connection != nullptr; }
    WindowManagerState read() const;

    // Called when the window manager changes either property.
    void setChangeHandler(std::function<void()> handler) { m_changed = std::move(handler); }
    // Called with the size in device pixels of every configure event the
    // window gets, as it arrives. Qt drops one that a window manager sends
    // to refuse a request (the size the window already had, which Qt by then
    // no longer believes), so the window would never hear of it.
    // `afterRequest` says whether the server made the event after it had
    // the window's latest request (see requestSending()): one made before
    // cannot answer it, however late it arrives.
    void setConfigureHandler(std::function<void(const QSize &, bool afterRequest)> handler)
    {
        m_configured = std::move(handler);
    }
    // Marks the point just before the program sends a size request.
    void requestSending();

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *result) override;

private:
    std::uint32_t atom(const char *name) const;

    QWidget *m_window;
    xcb_connection_t *m_connection = nullptr;
    std::uint32_t m_state = 0;
    std::uint32_t m_maximizedVert = 0;
    std::uint32_t m_maximizedHorz = 0;
    std::uint32_t m_fullScreen = 0;
    std::uint32_t m_edgeConstraints = 0;
    std::function<void()> m_changed;
    std::function<void(const QSize &, bool)> m_configured;
    std::uint32_t m_requestSequence = 0;
};

} // namespace orvessa
