#include "platform/XDisplayProbe.h"

#include <xcb/xcb.h>

bool XDisplayReachable(const std::string& display)
{
    // xcb_connect never returns null: a failed connection is an object that reports its error.
    xcb_connection_t* connection = xcb_connect(display.c_str(), nullptr);
    const bool reachable = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    return reachable;
}
