#pragma once
// TX11DesktopWindows: the window in front and our frame as the X11 window manager reports them;
// the screen under the mouse pointer where X11 cannot tell (Wayland, offscreen, no such window).

#include "platform/DesktopWindows.h"

#include <QPointer>

class TX11DesktopWindows : public TDesktopWindows {
public:
    /// The window that _NET_ACTIVE_WINDOW on the root window names, if the window manager lists
    /// it in _NET_CLIENT_LIST, with the frame that its _NET_FRAME_EXTENTS gives; without a window
    /// manager that keeps _NET_ACTIVE_WINDOW, the window with the input focus, as the outermost
    /// window below the root that holds it; else the screen under the mouse pointer.
    QRect ForegroundRect() override;
    /// Asks the window manager for its estimate (_NET_REQUEST_FRAME_EXTENTS), unless that was
    /// asked for the window already, and waits for the answer a short while.
    QMargins FrameExtents(QWidget* window) override;
    void RequestFrameExtents(QWidget* window) override;
    /// On a PropertyNotify of window's _NET_FRAME_EXTENTS, the extents it now holds.
    std::optional<QMargins> FrameExtentsSet(QWidget* window, const QByteArray& eventType, void* message) override;

private:
    /// Sends the request; false when the window manager does not take it.
    bool SendRequest(QWidget* window);

    // The window last asked about and its native window then: a native window's id may be
    // handed on to another window once the first is gone.
    QPointer<QWidget> FRequestedFor;
    unsigned FRequested = 0;
};
