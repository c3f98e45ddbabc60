// SPDX-FileCopyrightText: 2026 The Orvessa Tarot developers
// SPDX-License-Identifier: GPL-3.0-or-later

// own
#include "platform/windowing/x11windowstate.h"

// Qt
#include <QGuiApplication>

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

// xcb hands out replies allocated with malloc, and the caller owns them, so they must go to free()
// and not to delete.
struct FreeDeleter {
    void operator()(void *p) const { std::free(p); }
};
template <typename T> using Reply = std::unique_ptr<T, FreeDeleter>;

} // namespace

// Once past the platform check, the constructor interns the atoms that the reads and the event
// filter compare against. It waits for the server on each one, so it costs several round trips.
X11WindowState::X11WindowState(QWidget *window) : QObject(window), m_window(window)
{
    // The offscreen platform answers for X11 too, without a connection.
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    // Returning here leaves m_connection null. The other methods take that as "not on X11" and
    // give empty answers, and the destructor then has no filter to remove.
    if (!x11 || !x11->connection() || QGuiApplication::platformName() != QLatin1String("xcb")) {
        return;
    }
    m_connection = x11->connection();
    m_state = atom("_NET_WM_STATE");
    m_maximizedVert = atom("_NET_WM_STATE_MAXIMIZED_VERT");
    m_maximizedHorz = atom("_NET_WM_STATE_MAXIMIZED_HORZ");
    m_fullScreen = atom("_NET_WM_STATE_FULLSCREEN");
    m_edgeConstraints = atom("_GTK_EDGE_CONSTRAINTS");
    m_frameExtents = atom("_NET_FRAME_EXTENTS");
    const xcb_setup_t *setup = xcb_get_setup(m_connection);
    // The setup data belongs to the connection and is not freed here. The root is that of the
    // first screen listed.
    m_root = xcb_setup_roots_iterator(setup).data->root;
    m_announcesFrame = supported(m_frameExtents);
    // Installed last, so the filter sees no event before the atoms and m_announcesFrame are set.
    qGuiApp->installNativeEventFilter(this);
}

X11WindowState::~X11WindowState()
{
    if (m_connection) {
        qGuiApp->removeNativeEventFilter(this);
    }
}

std::uint32_t X11WindowState::atom(const char *name) const
{
    // The 0 asks the server to create the atom if nobody has used the name yet, so XCB_ATOM_NONE
    // comes back only when the request itself fails.
    const xcb_intern_atom_cookie_t cookie =
        xcb_intern_atom(m_connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
    Reply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(m_connection, cookie, nullptr));
    return reply ? reply->atom : std::uint32_t(XCB_ATOM_NONE);
}

bool X11WindowState::supported(std::uint32_t wanted) const
{
    // The length counts 32-bit units, so up to 1024 atoms are read. A property that is not set
    // comes back with format 0, which ends in false below.
    const xcb_get_property_cookie_t cookie =
        xcb_get_property(m_connection, 0, m_root, atom("_NET_SUPPORTED"), XCB_ATOM_ATOM, 0, 1024);
    Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(m_connection, cookie, nullptr));
    if (!reply || reply->format != 32) {
        return false;
    }
    const auto *atoms = static_cast<const xcb_atom_t *>(xcb_get_property_value(reply.get()));
    // The length is in bytes and each atom takes four: 40 bytes are 10 atoms. The atoms lie inside
    // the reply, so it must outlive the search.
    const int count = xcb_get_property_value_length(reply.get()) / 4;
    return std::find(atoms, atoms + count, wanted) != atoms + count;
}

QMargins X11WindowState::frameExtents() const
{
    // winId() would create the native window if there were none, so the attribute is tested first.
    if (!m_connection || !m_window->testAttribute(Qt::WA_WState_Created)) {
        return {};
    }
    const auto window = static_cast<xcb_window_t>(m_window->winId());
    const xcb_get_property_cookie_t cookie =
        xcb_get_property(m_connection, 0, window, m_frameExtents, XCB_ATOM_CARDINAL, 0, 4);
    Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(m_connection, cookie, nullptr));
    if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) < 16) {
        return {};
    }
    // Left, right, top, bottom.
    const auto *v = static_cast<const std::uint32_t *>(xcb_get_property_value(reply.get()));
    // QMargins takes left, top, right, bottom, so the middle two values swap places: extents 4, 6,
    // 30, 8 become left 4, top 30, right 6, bottom 8.
    return QMargins(static_cast<int>(v[0]), static_cast<int>(v[2]), static_cast<int>(v[1]),
                    static_cast<int>(v[3]));
}

bool X11WindowState::pointerButtonHeld() const
{
    if (!m_connection) {
        return false;
    }
    // The button mask is the same whichever window is asked about, so the root will do. This waits
    // for the server's answer, and a failed one counts as no button held.
    const xcb_query_pointer_cookie_t cookie = xcb_query_pointer(m_connection, m_root);
    Reply<xcb_query_pointer_reply_t> reply(xcb_query_pointer_reply(m_connection, cookie, nullptr));
    constexpr std::uint16_t Buttons = XCB_BUTTON_MASK_1 | XCB_BUTTON_MASK_2 | XCB_BUTTON_MASK_3 |
                                      XCB_BUTTON_MASK_4 | XCB_BUTTON_MASK_5;
    // The mask also carries modifier keys such as Shift, which must not count as buttons.
    return reply && (reply->mask & Buttons) != 0;
}

void X11WindowState::sendSizeRequest(const QSize &devicePixels)
{
    if (!m_connection || !m_window->testAttribute(Qt::WA_WState_Created)) {
        return;
    }
    // The mark has to go out before the configure request; sent after it, it would make the answer
    // look older than the request.
    markBeforeSizeRequest();
    const auto window = static_cast<xcb_window_t>(m_window->winId());
    // xcb reads the values in the order of the mask's bits, lowest first: width, then height.
    const std::uint32_t values[] = {static_cast<std::uint32_t>(devicePixels.width()),
                                    static_cast<std::uint32_t>(devicePixels.height())};
    xcb_configure_window(m_connection, window, XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT,
                         values);
    // xcb buffers requests, and without the flush this one could wait until something else sends
    // the buffer.
    xcb_flush(m_connection);
}

WindowManagerState X11WindowState::read() const
{
    WindowManagerState state;
    if (!m_connection || !m_window->testAttribute(Qt::WA_WState_Created)) {
        return state;
    }
    const auto window = static_cast<xcb_window_t>(m_window->winId());
    const xcb_get_property_cookie_t states =
        xcb_get_property(m_connection, 0, window, m_state, XCB_ATOM_ATOM, 0, 64);
    // Both requests are sent before either reply is awaited, so the two reads cost about one round
    // trip.
    const xcb_get_property_cookie_t edges =
        xcb_get_property(m_connection, 0, window, m_edgeConstraints, XCB_ATOM_CARDINAL, 0, 1);
    Reply<xcb_get_property_reply_t> stateReply(
        xcb_get_property_reply(m_connection, states, nullptr));
    if (stateReply && stateReply->format == 32) {
        const auto *atoms =
            static_cast<const xcb_atom_t *>(xcb_get_property_value(stateReply.get()));
        const int count = xcb_get_property_value_length(stateReply.get()) / 4;
        // Several states can be set at once, so each atom only adds to the flags. With the
        // vertical atom alone, sizeOwnershipFor() gives the window manager the height and leaves
        // the width to the program.
        for (int i = 0; i < count; ++i) {
            state.maximizedVertically |= atoms[i] == m_maximizedVert;
            state.maximizedHorizontally |= atoms[i] == m_maximizedHorz;
            state.fullScreen |= atoms[i] == m_fullScreen;
        }
    }
    Reply<xcb_get_property_reply_t> edgeReply(xcb_get_property_reply(m_connection, edges, nullptr));
    if (edgeReply && edgeReply->format == 32 &&
        xcb_get_property_value_length(edgeReply.get()) >= 4) {
        const auto bits =
            *static_cast<const std::uint32_t *>(xcb_get_property_value(edgeReply.get()));
        // For example, 0x41 has the top and left edges tiled and gives true, while 0x2 only says
        // the top edge is resizable and gives false.
        state.tiled = (bits & EdgeTiledBits) != 0;
    }
    return state;
}

void X11WindowState::markBeforeSizeRequest()
{
    if (!m_connection) {
        return;
    }
    // Every event carries the number of the last request of ours the
    // server had processed when it made the event. This request goes just
    // before Qt's configure request for the window, so an event carrying a
    // later number was made once the server had that request and passed it
    // on to the window manager.
    const xcb_get_input_focus_cookie_t cookie = xcb_get_input_focus(m_connection);
    // Only the request's sequence number is wanted. Discarding the reply lets xcb drop it on
    // arrival instead of keeping it for a caller that never collects it.
    xcb_discard_reply(m_connection, cookie.sequence);
    m_requestSequence = cookie.sequence;
}

bool X11WindowState::nativeEventFilter(const QByteArray &eventType, void *message, qintptr *)
{
    if (eventType != "xcb_generic_event_t" || !m_window->testAttribute(Qt::WA_WState_Created)) {
        return false;
    }
    const auto window = static_cast<xcb_window_t>(m_window->winId());
    const auto *event = static_cast<const xcb_generic_event_t *>(message);
    // The top bit marks events sent by another client, as window managers do with synthetic
    // ConfigureNotify events. Masking it off lets 0x96 match as 0x16, the same as one from the
    // server.
    switch (event->response_type & 0x7f) {
    case XCB_PROPERTY_NOTIFY: {
        const auto *notify = reinterpret_cast<const xcb_property_notify_event_t *>(event);
        // The filter is installed on the application, so events for its other windows pass through
        // here too.
        if (notify->window != window) {
            break;
        }
        if (notify->atom == m_state || notify->atom == m_edgeConstraints) {
            // Qt reads the same change for its own window state after this
            // filter: look at it once both are up to date.
            const auto announce = [this] { emit stateChanged(); };
            // With this object as the context, the queued call is dropped if the object is
            // destroyed before it runs.
            QMetaObject::invokeMethod(this, announce, Qt::QueuedConnection);
        } else if (notify->atom == m_frameExtents && m_announcesFrame) {
            emit frameExtentsChanged(frameExtents());
        }
        break;
    }
    case XCB_CONFIGURE_NOTIFY: {
        const auto *notify = reinterpret_cast<const xcb_configure_notify_event_t *>(event);
        if (notify->window == window) {
            // Sequence numbers wrap; the difference tells the order.
            const auto since = static_cast<std::int32_t>(event->full_sequence - m_requestSequence);
            // With the mark at 0xFFFFFFFE, an event numbered 3 gives 5 and counts as after. One
            // with the mark's own number gives 0 and does not, since the server had not yet
            // reached the configure request.
            emit configured(QSize(notify->width, notify->height), since > 0);
        }
        break;
    }
    default:
        break;
    }
    // False passes the event on, so Qt still handles it as usual.
    return false;
}

} // namespace orvessa
