#pragma once
// SessionBusRunning: whether the desktop session runs a D-Bus session bus for cmdform to talk to.

/// True when DBUS_SESSION_BUS_ADDRESS names one or $XDG_RUNTIME_DIR/bus exists. Only a bus the
/// session already runs counts: without one, Qt's D-Bus would have one started on the fly
/// (autolaunch), a daemon left behind by cmdform.
bool SessionBusRunning();
