// SPDX-FileCopyrightText: 2026 The Orvessa Tarot developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// own
#include "platform/windowing/geometrywindowsystem.h"

// Qt
#include <QAbstractNativeEventFilter>

// std
#include <cstdint>

struct xcb_connection_t;

namespace orvessa {

// What an X11 window manager says of a top-level window, kept from the
// PropertyNotify events on the window's properties: _NET_WM_STATE for
// maximized in either direction and full screen, _GTK_EDGE_CONSTRAINTS for
// a window snapped to screen edges, _NET_FRAME_EXTENTS for the frame it
// draws; every size it configures the window to; and whether it holds the
// keyboard, from the focus events a grab raises. Qt reports a window
// as maximized only when it is maximized both ways, and never as snapped,
// and drops the configure event a window manager sends to refuse a
// request (the size the window already had, which Qt by then no longer
// believes). Where the window manager announces no frame, the frame is
// read from the geometry as on other platforms.
// Whether _GTK_EDGE_CONSTRAINTS with these bits has any edge tiled.
bool edgesTiled(std::uint32_t constraints);

class X11WindowSystem : public GeometryWindowSystem, public QAbstractNativeEventFilter {
    Q_OBJECT
public:
    // Whether Qt runs on X11 with a connection to the server.
    static bool runsOnX11();

    explicit X11WindowSystem(QWidget *window);
    ~X11WindowSystem() override;

    void start() override;
    WindowManagerState state() const override;
    bool announcesFrame() const override { return m_announcesFrame; }
    bool reportsEveryConfigure() const override { return true; }
    // While the window manager runs an interactive resize it holds the
    // pointer, so the window hears nothing of the button itself; the
    // server still knows.
    bool askButtonHeld() override;
    bool hidesButtons() const override { return m_onCompositor; }
    void requestSize(const QSize &size) override;

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *result) override;

private:
    std::uint32_t atom(const char *name) const;
    bool supported(std::uint32_t atom) const;
    std::uint32_t windowId() const;
    void readState();
    void readEdges();
    // The frame _NET_FRAME_EXTENTS gives, in logical pixels; none when unset.
    QMargins readFrame();
    // Marks the point just before the program sends a size request: every
    // event carries the number of the last request of ours the server had
    // processed when it made the event.
    void markBeforeSizeRequest();

    xcb_connection_t *m_connection;
    std::uint32_t m_root = 0;
    std::uint32_t m_stateAtom = 0;
    std::uint32_t m_maximizedVert = 0;
    std::uint32_t m_maximizedHorz = 0;
    std::uint32_t m_fullScreen = 0;
    std::uint32_t m_edgeConstraints = 0;
    std::uint32_t m_frameExtents = 0;
    std::uint32_t m_requestSequence = 0;
    bool m_announcesFrame = false;
    // The server is XWayland, a compositor's.
    bool m_onCompositor = false;
    // Another client holds the keyboard while the window has the focus:
    // the window manager's resize from the keys, or its shortcut.
    bool m_keyboardHeld = false;
    bool m_started = false;
    WindowManagerState m_state;
};

} // namespace orvessa
