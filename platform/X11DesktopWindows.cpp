#include "platform/X11DesktopWindows.h"

#include <QByteArray>
#include <QCursor>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

// Every look-up here is a round trip to the X server, paid before the dialog can be mapped: the
// requests that do not depend on each other's answers are sent together and their replies
// collected afterwards, so that a look-up costs one round trip, not one for each request.

namespace {

template <typename TReply> using TReplyPointer = std::unique_ptr<TReply, decltype(&std::free)>;

template <typename TReply> TReplyPointer<TReply> Owned(TReply* reply)
{
    return TReplyPointer<TReply>(reply, &std::free);
}

xcb_connection_t* Connection()
{
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

xcb_window_t RootWindow(xcb_connection_t* connection)
{
    return xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
}

enum TAtom { NetSupported, NetActiveWindow, NetClientList, NetFrameExtents, NetRequestFrameExtents, AtomCount };

constexpr std::array<const char*, AtomCount> kAtomNames = {"_NET_SUPPORTED", "_NET_ACTIVE_WINDOW", "_NET_CLIENT_LIST",
                                                           "_NET_FRAME_EXTENTS", "_NET_REQUEST_FRAME_EXTENTS"};

using TAtoms = std::array<xcb_atom_t, AtomCount>;

// The atoms, interned in one round trip and kept for the connection. An atom that does not exist
// yet (no window manager has named it) stays none and is asked for again next time, as a window
// manager may have started since.
const TAtoms& Atoms(xcb_connection_t* connection)
{
    static xcb_connection_t* known = nullptr;
    static TAtoms atoms{};
    if (known != connection) {
        atoms.fill(XCB_ATOM_NONE);
        known = connection;
    }
    std::array<xcb_intern_atom_cookie_t, AtomCount> cookies{};
    for (size_t i = 0; i < AtomCount; ++i) {
        if (atoms[i] == XCB_ATOM_NONE)
            cookies[i] =
                xcb_intern_atom(connection, true, static_cast<uint16_t>(std::strlen(kAtomNames[i])), kAtomNames[i]);
    }
    for (size_t i = 0; i < AtomCount; ++i) {
        if (atoms[i] != XCB_ATOM_NONE)
            continue;
        const auto reply = Owned(xcb_intern_atom_reply(connection, cookies[i], nullptr));
        atoms[i] = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    }
    return atoms;
}

// A property asked for now and read later. A missing atom sends nothing (the server would answer
// with an error) and reads as no items; a reply never read is discarded, not left queued.
class TPendingProperty {
public:
    TPendingProperty(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property, xcb_atom_t type)
        : FConnection(connection), FType(type), FPending(property != XCB_ATOM_NONE)
    {
        if (FPending)
            FCookie = xcb_get_property(connection, false, window, property, type, 0, 1024);
    }
    ~TPendingProperty()
    {
        if (FPending)
            xcb_discard_reply(FConnection, FCookie.sequence);
    }
    TPendingProperty(const TPendingProperty&) = delete;
    TPendingProperty& operator=(const TPendingProperty&) = delete;

    // The 32-bit items of the property; none when it is missing or of another type.
    std::vector<uint32_t> Items()
    {
        if (!FPending)
            return {};
        FPending = false;
        const auto reply = Owned(xcb_get_property_reply(FConnection, FCookie, nullptr));
        if (!reply || reply->type != FType || reply->format != 32)
            return {};
        const auto* items = static_cast<const uint32_t*>(xcb_get_property_value(reply.get()));
        return std::vector<uint32_t>(items, items + xcb_get_property_value_length(reply.get()) / 4);
    }

private:
    xcb_connection_t* FConnection;
    xcb_atom_t FType;
    bool FPending;
    xcb_get_property_cookie_t FCookie{};
};

bool Contains(const std::vector<uint32_t>& items, uint32_t item)
{
    return item != XCB_NONE && std::find(items.begin(), items.end(), item) != items.end();
}

// _NET_FRAME_EXTENTS holds left, right, top and bottom.
std::optional<QMargins> FrameExtentsOf(TPendingProperty& property)
{
    const std::vector<uint32_t> extents = property.Items();
    if (extents.size() != 4)
        return std::nullopt;
    return QMargins(int(extents[0]), int(extents[2]), int(extents[1]), int(extents[3]));
}

std::optional<QMargins> FrameExtentsOf(xcb_connection_t* connection, xcb_window_t window)
{
    TPendingProperty extents(connection, window, Atoms(connection)[NetFrameExtents], XCB_ATOM_CARDINAL);
    return FrameExtentsOf(extents);
}

// The window's rectangle in root coordinates, its X border included, and with its frame where
// asked (the frame's extents are read in the same round trip).
std::optional<QRect> WindowRect(xcb_connection_t* connection, xcb_window_t root, xcb_window_t window, bool withFrame)
{
    const auto geometryCookie = xcb_get_geometry(connection, window);
    const auto originCookie = xcb_translate_coordinates(connection, window, root, 0, 0);
    TPendingProperty extents(connection, window,
                             withFrame ? Atoms(connection)[NetFrameExtents] : xcb_atom_t(XCB_ATOM_NONE),
                             XCB_ATOM_CARDINAL);
    const auto geometry = Owned(xcb_get_geometry_reply(connection, geometryCookie, nullptr));
    const auto origin = Owned(xcb_translate_coordinates_reply(connection, originCookie, nullptr));
    const QMargins frame = FrameExtentsOf(extents).value_or(QMargins());
    if (!geometry || !origin)
        return std::nullopt;
    const int border = geometry->border_width;
    return QRect(origin->dst_x - border, origin->dst_y - border, geometry->width + 2 * border,
                 geometry->height + 2 * border)
           + frame;
}

// What the root window says about the window manager and the window in front, read together.
struct TRootState {
    std::vector<uint32_t> Supported;
    std::vector<uint32_t> Active;
    std::vector<uint32_t> Clients;
};

TRootState ReadRootState(xcb_connection_t* connection, xcb_window_t root, const TAtoms& atoms)
{
    TPendingProperty supported(connection, root, atoms[NetSupported], XCB_ATOM_ATOM);
    TPendingProperty active(connection, root, atoms[NetActiveWindow], XCB_ATOM_WINDOW);
    TPendingProperty clients(connection, root, atoms[NetClientList], XCB_ATOM_WINDOW);
    return TRootState{supported.Items(), active.Items(), clients.Items()};
}

// _NET_ACTIVE_WINDOW may outlive its window (openbox leaves it when the active window closes),
// and X hands the id on to a new window, which need not be managed or even shown: the window in
// front is one the window manager lists, where it keeps a list.
bool IsListedClient(const TRootState& state, const TAtoms& atoms, xcb_window_t window)
{
    if (!Contains(state.Supported, atoms[NetClientList]))
        return true;
    return Contains(state.Clients, window);
}

std::optional<QRect> ActiveWindowRect(xcb_connection_t* connection, xcb_window_t root, const TRootState& state,
                                      const TAtoms& atoms)
{
    if (state.Active.empty() || state.Active[0] == XCB_WINDOW_NONE || !IsListedClient(state, atoms, state.Active[0]))
        return std::nullopt;
    return WindowRect(connection, root, state.Active[0], true);
}

// The focus may lie on an inner window; its ancestor right below the root is the whole window,
// or the window manager's frame around it.
std::optional<xcb_window_t> OutermostAncestor(xcb_connection_t* connection, xcb_window_t root, xcb_window_t window)
{
    for (int depth = 0; depth < 64; ++depth) {
        const auto tree = Owned(xcb_query_tree_reply(connection, xcb_query_tree(connection, window), nullptr));
        if (!tree)
            return std::nullopt;
        if (tree->parent == root)
            return window;
        window = tree->parent;
    }
    return std::nullopt;
}

std::optional<QRect> FocusWindowRect(xcb_connection_t* connection, xcb_window_t root)
{
    const auto focus = Owned(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
    if (!focus || focus->focus == XCB_WINDOW_NONE || focus->focus == XCB_INPUT_FOCUS_POINTER_ROOT
        || focus->focus == root)
        return std::nullopt;
    const std::optional<xcb_window_t> outermost = OutermostAncestor(connection, root, focus->focus);
    return outermost ? WindowRect(connection, root, *outermost, false) : std::nullopt;
}

QScreen* ScreenAtNative(const QPoint& point)
{
    for (QScreen* screen : QGuiApplication::screens()) {
        const QRect logical = screen->geometry();
        if (QRect(logical.topLeft(), logical.size() * screen->devicePixelRatio()).contains(point))
            return screen;
    }
    return QGuiApplication::primaryScreen();
}

// X11 counts device pixels; Qt places windows in device-independent ones, scaled per screen
// around the screen's origin.
QRect FromNative(const QRect& rect)
{
    const QScreen* screen = ScreenAtNative(rect.center());
    if (!screen)
        return rect;
    const qreal ratio = screen->devicePixelRatio();
    const QPoint origin = screen->geometry().topLeft();
    return QRect(origin + (rect.topLeft() - origin) / ratio, rect.size() / ratio);
}

QRect ScreenUnderPointer()
{
    QScreen* screen = QGuiApplication::screenAt(QCursor::pos());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry() : QRect();
}

bool WindowManagerSupports(xcb_connection_t* connection, xcb_window_t root, xcb_atom_t atom)
{
    if (atom == XCB_ATOM_NONE)
        return false;
    TPendingProperty supported(connection, root, Atoms(connection)[NetSupported], XCB_ATOM_ATOM);
    return Contains(supported.Items(), atom);
}

void SendFrameExtentsRequest(xcb_connection_t* connection, xcb_window_t root, xcb_window_t window, xcb_atom_t request)
{
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = request;
    xcb_send_event(connection, false, root, XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(connection);
}

} // namespace

QRect TX11DesktopWindows::ForegroundRect()
{
    xcb_connection_t* connection = Connection();
    if (!connection)
        return ScreenUnderPointer();
    const xcb_window_t root = RootWindow(connection);
    const TAtoms& atoms = Atoms(connection);
    const TRootState state = ReadRootState(connection, root, atoms);
    std::optional<QRect> rect = ActiveWindowRect(connection, root, state, atoms);
    // A window manager that keeps _NET_ACTIVE_WINDOW has the last word: with no window active
    // (or the active one gone), the input focus rests on a window of its own, often a hidden
    // 1x1 window off the screen, which is no window in front.
    if (!rect && !Contains(state.Supported, atoms[NetActiveWindow]))
        rect = FocusWindowRect(connection, root);
    return rect ? FromNative(*rect) : ScreenUnderPointer();
}

bool TX11DesktopWindows::SendRequest(QWidget* window)
{
    xcb_connection_t* connection = Connection();
    if (!connection || !window)
        return false;
    const xcb_window_t root = RootWindow(connection);
    const xcb_atom_t request = Atoms(connection)[NetRequestFrameExtents];
    if (!WindowManagerSupports(connection, root, request))
        return false;
    const auto id = static_cast<xcb_window_t>(window->winId());
    SendFrameExtentsRequest(connection, root, id, request);
    FRequestedFor = window;
    FRequested = id;
    return true;
}

void TX11DesktopWindows::RequestFrameExtents(QWidget* window)
{
    SendRequest(window);
}

QMargins TX11DesktopWindows::FrameExtents(QWidget* window)
{
    xcb_connection_t* connection = Connection();
    if (!connection || !window)
        return QMargins();
    const auto id = static_cast<xcb_window_t>(window->winId());
    const bool asked = FRequestedFor == window && FRequested == id;
    if (!asked && !SendRequest(window))
        return QMargins();
    // The window manager answers by setting the property; one that never does costs 0.1 s.
    std::optional<QMargins> extents = FrameExtentsOf(connection, id);
    for (int attempt = 0; !extents && attempt < 100; ++attempt) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        extents = FrameExtentsOf(connection, id);
    }
    return extents.value_or(QMargins()) / window->devicePixelRatio();
}

std::optional<QMargins> TX11DesktopWindows::FrameExtentsSet(QWidget* window, const QByteArray& eventType, void* message)
{
    xcb_connection_t* connection = Connection();
    if (!connection || !window || !message || eventType != "xcb_generic_event_t")
        return std::nullopt;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if ((event->response_type & ~0x80) != XCB_PROPERTY_NOTIFY)
        return std::nullopt;
    const auto* notify = static_cast<const xcb_property_notify_event_t*>(message);
    if (notify->state != XCB_PROPERTY_NEW_VALUE || notify->atom != Atoms(connection)[NetFrameExtents]
        || notify->window != static_cast<xcb_window_t>(window->internalWinId()))
        return std::nullopt;
    const std::optional<QMargins> extents = FrameExtentsOf(connection, notify->window);
    if (!extents)
        return std::nullopt;
    return *extents / window->devicePixelRatio();
}
