// SPDX-FileCopyrightText: 2026 The Orvessa Tarot developers
// SPDX-License-Identifier: GPL-3.0-or-later

// own
#include "platform/windowing/x11windowsystem.h"

// Qt
#include <QGuiApplication>
#include <QWidget>

// std
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>

// xcb
#include <xcb/xcb.h>

namespace orvessa {

namespace {

// The "tiled" bits of _GTK_EDGE_CONSTRAINTS, one per edge (top, right,
// bottom, left); the bits between them say whether that edge is resizable.
constexpr std::uint32_t EdgeTiledBits = 0x1 | 0x4 | 0x10 | 0x40;

struct FreeDeleter {
    void operator()(void *p) const { std::free(p); }
};
template <typename T> using Reply = std::unique_ptr<T, FreeDeleter>;

xcb_connection_t *x11Connection()
{
    // The offscreen platform answers for X11 too, without a connection.
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || QGuiApplication::platformName() != QLatin1String("xcb")) {
        return nullptr;
    }
    return x11->connection();
}

} // namespace

bool edgesTiled(std::uint32_t constraints)
{
    return (constraints & EdgeTiledBits) != 0;
}

bool X11WindowSystem::runsOnX11()
{
    return x11Connection() != nullptr;
}

X11WindowSystem::X11WindowSystem(QWidget *window)
    : GeometryWindowSystem(window), m_connection(x11Connection())
{
    m_stateAtom = atom("_NET_WM_STATE");
    m_maximizedVert = atom("_NET_WM_STATE_MAXIMIZED_VERT");
    m_maximizedHorz = atom("_NET_WM_STATE_MAXIMIZED_HORZ");
    m_fullScreen = atom("_NET_WM_STATE_FULLSCREEN");
    m_edgeConstraints = atom("_GTK_EDGE_CONSTRAINTS");
    m_frameExtents = atom("_NET_FRAME_EXTENTS");
    const xcb_setup_t *setup = xcb_get_setup(m_connection);
    m_root = xcb_setup_roots_iterator(setup).data->root;
    m_announcesFrame = supported(m_frameExtents);
    constexpr char XWayland[] = "XWAYLAND";
    const xcb_query_extension_cookie_t extension =
        xcb_query_extension(m_connection, sizeof XWayland - 1, XWayland);
    Reply<xcb_query_extension_reply_t> present(
        xcb_query_extension_reply(m_connection, extension, nullptr));
    m_onCompositor = present && present->present;
    qGuiApp->installNativeEventFilter(this);
}

X11WindowSystem::~X11WindowSystem()
{
    qGuiApp->removeNativeEventFilter(this);
}

std::uint32_t X11WindowSystem::atom(const char *name) const
{
    const xcb_intern_atom_cookie_t cookie =
        xcb_intern_atom(m_connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
    Reply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(m_connection, cookie, nullptr));
    return reply ? reply->atom : std::uint32_t(XCB_ATOM_NONE);
}

bool X11WindowSystem::supported(std::uint32_t wanted) const
{
    const xcb_get_property_cookie_t cookie =
        xcb_get_property(m_connection, 0, m_root, atom("_NET_SUPPORTED"), XCB_ATOM_ATOM, 0, 1024);
    Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(m_connection, cookie, nullptr));
    if (!reply || reply->format != 32) {
        return false;
    }
    const auto *atoms = static_cast<const xcb_atom_t *>(xcb_get_property_value(reply.get()));
    const int count = xcb_get_property_value_length(reply.get()) / 4;
    return std::find(atoms, atoms + count, wanted) != atoms + count;
}

std::uint32_t X11WindowSystem::windowId() const
{
    return static_cast<xcb_window_t>(m_window->winId());
}

void X11WindowSystem::start()
{
    // The window manager may have set its properties before the window was
    // shown; from here on their change events keep them.
    m_started = true;
    readState();
    readEdges();
    if (!m_announcesFrame) {
        return;
    }
    if (const QMargins frame = readFrame(); !frame.isNull()) {
        emit frameChanged(frame);
    }
}

WindowManagerState X11WindowSystem::state() const
{
    // Qt's own state covers what the properties do not say.
    WindowManagerState state = GeometryWindowSystem::state();
    state.maximizedVertically |= m_state.maximizedVertically;
    state.maximizedHorizontally |= m_state.maximizedHorizontally;
    state.fullScreen |= m_state.fullScreen;
    state.tiled = m_state.tiled;
    return state;
}

void X11WindowSystem::readState()
{
    const xcb_get_property_cookie_t cookie =
        xcb_get_property(m_connection, 0, windowId(), m_stateAtom, XCB_ATOM_ATOM, 0, 64);
    Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(m_connection, cookie, nullptr));
    m_state.maximizedVertically = false;
    m_state.maximizedHorizontally = false;
    m_state.fullScreen = false;
    if (!reply || reply->format != 32) {
        return;
    }
    const auto *atoms = static_cast<const xcb_atom_t *>(xcb_get_property_value(reply.get()));
    const int count = xcb_get_property_value_length(reply.get()) / 4;
    for (int i = 0; i < count; ++i) {
        m_state.maximizedVertically |= atoms[i] == m_maximizedVert;
        m_state.maximizedHorizontally |= atoms[i] == m_maximizedHorz;
        m_state.fullScreen |= atoms[i] == m_fullScreen;
    }
}

void X11WindowSystem::readEdges()
{
    const xcb_get_property_cookie_t cookie =
        xcb_get_property(m_connection, 0, windowId(), m_edgeConstraints, XCB_ATOM_CARDINAL, 0, 1);
    Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(m_connection, cookie, nullptr));
    m_state.tiled = false;
    if (reply && reply->format == 32 && xcb_get_property_value_length(reply.get()) >= 4) {
        const auto bits = *static_cast<const std::uint32_t *>(xcb_get_property_value(reply.get()));
        m_state.tiled = edgesTiled(bits);
    }
}

QMargins X11WindowSystem::readFrame()
{
    const xcb_get_property_cookie_t cookie =
        xcb_get_property(m_connection, 0, windowId(), m_frameExtents, XCB_ATOM_CARDINAL, 0, 4);
    Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(m_connection, cookie, nullptr));
    if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) < 16) {
        return {};
    }
    // Left, right, top, bottom, in device pixels.
    const auto *v = static_cast<const std::uint32_t *>(xcb_get_property_value(reply.get()));
    const qreal ratio = m_window->devicePixelRatioF();
    const auto logical = [ratio](std::uint32_t value) { return qRound(value / ratio); };
    return {logical(v[0]), logical(v[2]), logical(v[1]), logical(v[3])};
}

bool X11WindowSystem::askButtonHeld()
{
    const xcb_query_pointer_cookie_t cookie = xcb_query_pointer(m_connection, m_root);
    Reply<xcb_query_pointer_reply_t> reply(xcb_query_pointer_reply(m_connection, cookie, nullptr));
    constexpr std::uint16_t Buttons = XCB_BUTTON_MASK_1 | XCB_BUTTON_MASK_2 | XCB_BUTTON_MASK_3 |
                                      XCB_BUTTON_MASK_4 | XCB_BUTTON_MASK_5;
    return m_keyboardHeld || (reply && (reply->mask & Buttons) != 0);
}

void X11WindowSystem::requestSize(const QSize &size)
{
    markBeforeSizeRequest();
    if (m_window->size() != size) {
        m_window->resize(size);
        return;
    }
    // Qt already believes the window has that size, from a request the
    // window manager ignored during a drag, and would ask for nothing.
    if (!m_window->testAttribute(Qt::WA_WState_Created)) {
        return;
    }
    const QSize devicePixels = size * m_window->devicePixelRatioF();
    const std::uint32_t values[] = {static_cast<std::uint32_t>(devicePixels.width()),
                                    static_cast<std::uint32_t>(devicePixels.height())};
    xcb_configure_window(m_connection, windowId(),
                         XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT, values);
    xcb_flush(m_connection);
}

void X11WindowSystem::markBeforeSizeRequest()
{
    // This request goes just before the configure request for the window,
    // so an event carrying a later number was made once the server had
    // that request and passed it on to the window manager.
    const xcb_get_input_focus_cookie_t cookie = xcb_get_input_focus(m_connection);
    xcb_discard_reply(m_connection, cookie.sequence);
    m_requestSequence = cookie.sequence;
}

bool X11WindowSystem::nativeEventFilter(const QByteArray &eventType, void *message, qintptr *)
{
    if (eventType != "xcb_generic_event_t" || !m_window->testAttribute(Qt::WA_WState_Created)) {
        return false;
    }
    const xcb_window_t window = windowId();
    const auto *event = static_cast<const xcb_generic_event_t *>(message);
    switch (event->response_type & 0x7f) {
    case XCB_PROPERTY_NOTIFY: {
        const auto *notify = reinterpret_cast<const xcb_property_notify_event_t *>(event);
        // Until start() the properties are read as they stand.
        if (notify->window != window || !m_started) {
            break;
        }
        if (notify->atom == m_stateAtom || notify->atom == m_edgeConstraints) {
            if (notify->atom == m_stateAtom) {
                readState();
            } else {
                readEdges();
            }
            // Qt reads the same change for its own window state after this
            // filter: say so once both are up to date.
            const auto announce = [this] { emit stateChanged(); };
            QMetaObject::invokeMethod(this, announce, Qt::QueuedConnection);
        } else if (notify->atom == m_frameExtents && m_announcesFrame) {
            emit frameChanged(readFrame());
        }
        break;
    }
    case XCB_CONFIGURE_NOTIFY: {
        const auto *notify = reinterpret_cast<const xcb_configure_notify_event_t *>(event);
        if (notify->window == window) {
            // Sequence numbers wrap; the difference tells the order.
            const auto since = static_cast<std::int32_t>(event->full_sequence - m_requestSequence);
            const qreal ratio = m_window->devicePixelRatioF();
            emit configured(QSize(qRound(notify->width / ratio), qRound(notify->height / ratio)),
                            since > 0);
        }
        break;
    }
    case XCB_FOCUS_IN:
    case XCB_FOCUS_OUT: {
        // A grab of the keyboard takes the focus from the window for as
        // long as it lasts: FocusOut in the grab's mode, FocusIn in the
        // ungrab's when it ends; any other change of focus ends it for
        // the window too.
        const auto *focus = reinterpret_cast<const xcb_focus_in_event_t *>(event);
        if (focus->event == window) {
            m_keyboardHeld = (event->response_type & 0x7f) == XCB_FOCUS_OUT &&
                             focus->mode == XCB_NOTIFY_MODE_GRAB;
        }
        break;
    }
    default:
        break;
    }
    return false;
}

} // namespace orvessa
