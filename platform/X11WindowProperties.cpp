/*
 * Writes X11 window properties straight through Qt's xcb connection: an empty title, and the
 * undoing of a window's tie to an owner. Each public function returns at once without an X11
 * connection or a native window, interns the atoms it needs with one blocking round trip each,
 * sends its requests and flushes them so that they reach the server before the function returns.
 * States are removed by a client message to the root window, which the window manager acts on, not
 * by writing the state property directly.
 */
#include "platform/X11WindowProperties.h"

#include <QGuiApplication>
#include <QWidget>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

namespace {

xcb_connection_t* Connection()
{
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

xcb_atom_t Atom(xcb_connection_t* connection, const char* name)
{
    // With only_if_exists false the server creates the atom when no one has named it yet, so NONE
    // comes back only when no reply arrives.
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, false, static_cast<uint16_t>(std::strlen(name)), name), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return atom;
}

// A request to the window manager to remove two states of a mapped window (EWMH _NET_WM_STATE).
void RemoveStates(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t first, xcb_atom_t second)
{
    const xcb_atom_t state = Atom(connection, "_NET_WM_STATE");
    if (state == XCB_ATOM_NONE)
        return;
    // In an EWMH _NET_WM_STATE message, 0 in the first item asks for removal, and 1 in the fourth
    // marks the request as coming from an application.
    constexpr uint32_t kRemove = 0, kFromApplication = 1;
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = window;
    event.type = state;
    event.data.data32[0] = kRemove;
    event.data.data32[1] = first;
    event.data.data32[2] = second;
    event.data.data32[3] = kFromApplication;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    xcb_send_event(connection, false, root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&event));
}

} // namespace

void WriteEmptyTitle(QWidget* window)
{
    xcb_connection_t* connection = Connection();
    // Checking windowHandle first keeps winId() below from being reached, and so from creating a
    // native window.
    if (!connection || !window->windowHandle())
        return;
    const auto id = static_cast<xcb_window_t>(window->winId());
    const xcb_atom_t name = Atom(connection, "_NET_WM_NAME");
    const xcb_atom_t utf8 = Atom(connection, "UTF8_STRING");
    // Both the UTF-8 _NET_WM_NAME and the older WM_NAME get a zero-length value, so a window
    // manager reading either finds the title empty.
    if (name != XCB_ATOM_NONE && utf8 != XCB_ATOM_NONE)
        xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, name, utf8, 8, 0, nullptr);
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8, 0, nullptr);
    xcb_flush(connection);
}

void ReleaseFromOwner(QWidget* window)
{
    xcb_connection_t* connection = Connection();
    if (!connection || !window->windowHandle())
        return;
    const auto id = static_cast<xcb_window_t>(window->winId());
    // With WM_TRANSIENT_FOR gone the window names no owner; the removal of the skip-taskbar and
    // skip-pager states then lets the window manager list it again.
    xcb_delete_property(connection, id, XCB_ATOM_WM_TRANSIENT_FOR);
    RemoveStates(connection, id, Atom(connection, "_NET_WM_STATE_SKIP_TASKBAR"),
                 Atom(connection, "_NET_WM_STATE_SKIP_PAGER"));
    xcb_flush(connection);
}
