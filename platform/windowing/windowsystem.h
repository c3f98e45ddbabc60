// SPDX-FileCopyrightText: 2026 The Orvessa Tarot developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// own
#include "platform/windowing/sizeownership.h"

// Qt
#include <QMargins>
#include <QObject>
#include <QSize>

// std
#include <memory>

class QWidget;

namespace orvessa {

// What a top-level window hears from the window system about its size,
// in logical pixels. The window manager's state is kept from the events
// that change it, so asking for it costs nothing, and the frame is told as
// it changes; the one question that goes to the server as it is asked is
// whether a pointer button is held.
class WindowSystem : public QObject {
    Q_OBJECT
public:
    // The window system the program runs on, for `window`: X11's where Qt
    // runs on it, the frame-geometry fallback elsewhere.
    static std::unique_ptr<WindowSystem> forWindow(QWidget *window);

    // Starts listening once the window is shown for the first time.
    virtual void start() = 0;

    // What the window manager says of the size through the window's state.
    virtual WindowManagerState state() const = 0;
    // Whether the window manager announces its frame (and says when it
    // changes); otherwise the frame is read from the window's geometry.
    virtual bool announcesFrame() const = 0;
    // Whether every size the window manager configures the window to is
    // reported, the ones it sends to refuse a request included.
    virtual bool reportsEveryConfigure() const = 0;

    // Reads the frame from the window's geometry and reports it.
    virtual void lookAtFrame() = 0;

    // Asks the server whether a pointer button is held down, or the window
    // manager holds the keyboard (a resize from the keys holds no button):
    // a round trip.
    virtual bool askButtonHeld() = 0;
    // Whether the server's word on the buttons is no word: a compositor's
    // X server (XWayland) hears nothing of the pointer while the
    // compositor's own resize holds it, and may go on showing a button
    // held after it is let go.
    virtual bool hidesButtons() const { return false; }
    // Asks the window manager for a size, also where Qt believes the
    // window has it already.
    virtual void requestSize(const QSize &size) = 0;

signals:
    // The window manager changed the window's state or its snapping.
    void stateChanged();
    // The frame as the window manager draws it now, or as the window's
    // geometry shows it after a move or resize.
    void frameChanged(const QMargins &frame);
    // The window manager configured the window to `size`. `afterRequest`:
    // the event was made once the latest request had reached the server;
    // one made before cannot answer it, however late it arrives. Where
    // the platform reports the size the window stands at, the report of
    // the request itself, made as it is sent, is not after it.
    void configured(const QSize &size, bool afterRequest);
};

} // namespace orvessa
