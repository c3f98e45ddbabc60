// SPDX-FileCopyrightText: 2026 The Orvessa Tarot developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// own
#include "platform/windowing/sizeownership.h"

// Qt
#include <QAbstractNativeEventFilter>
#include <QMargins>
#include <QObject>
#include <QSize>
#include <QWidget>

// std
#include <cstdint>

struct xcb_connection_t;

namespace orvessa {

// What an X11 window manager says of a top-level window, read from the
// window's properties as they change: _NET_WM_STATE for maximized in either
// direction and full screen, _GTK_EDGE_CONSTRAINTS for a window snapped to
// screen edges, _NET_FRAME_EXTENTS for the frame it draws; and the sizes it
// configures the window to. Qt reports a window as maximized only when it
// is maximized both ways, and never as snapped. On other platforms nothing
// is read and the state is empty.
class X11WindowState : public QObject, public QAbstractNativeEventFilter {
    Q_OBJECT
public:
    explicit X11WindowState(QWidget *window);
    ~X11WindowState() override;

    // True when the program runs on X11 and the state can be read.
    bool available() const { return m_connection != nullptr; }
    WindowManagerState read() const;

    // Whether the window manager announces the frame it draws; those that
    // do not are left to Qt's own guess from the window's parents.
    bool announcesFrameExtents() const { return m_announcesFrame; }
    // The frame in device pixels, as the window manager last set it (zero
    // before it has framed the window).
    QMargins frameExtents() const;

    // Whether a pointer button is held down. While the window manager runs
    // an interactive resize it holds the pointer, so the window hears
    // nothing of the button itself; the server still knows.
    bool pointerButtonHeld() const;

    // Marks the point just before the program sends a size request.
    void markBeforeSizeRequest();
    // Asks the window manager for a size in device pixels directly, for
    // when Qt already believes the window has it and would ask for nothing.
    void sendSizeRequest(const QSize &devicePixels);

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *result) override;

signals:
    // The window manager changed the window's state or its snapping.
    void stateChanged();
    // The frame's extents changed, in device pixels.
    void frameExtentsChanged(const QMargins &extents);
    // Every configure event the window gets, with its size in device
    // pixels, as it arrives. Qt drops one that a window manager sends to
    // refuse a request (the size the window already had, which Qt by then
    // no longer believes), so the window would never hear of it.
    // `afterRequest` says whether the server made the event after it had
    // the window's latest request (see markBeforeSizeRequest()): one made before
    // cannot answer it, however late it arrives.
    void configured(const QSize &devicePixels, bool afterRequest);

private:
    std::uint32_t atom(const char *name) const;
    bool supported(std::uint32_t atom) const;

    QWidget *m_window;
    xcb_connection_t *m_connection = nullptr;
    std::uint32_t m_root = 0;
    std::uint32_t m_state = 0;
    std::uint32_t m_maximizedVert = 0;
    std::uint32_t m_maximizedHorz = 0;
    std::uint32_t m_fullScreen = 0;
    std::uint32_t m_edgeConstraints = 0;
    std::uint32_t m_frameExtents = 0;
    std::uint32_t m_requestSequence = 0;
    bool m_announcesFrame = false;
};

} // namespace orvessa
