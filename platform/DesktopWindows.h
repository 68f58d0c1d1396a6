#pragma once
// TDesktopWindows: what the window system says about windows: the one in front, and frames.

#include <QMargins>
#include <QRect>

#include <optional>

class QByteArray;
class QWidget;

class TDesktopWindows {
public:
    virtual ~TDesktopWindows() = default;
    /// The outer rectangle, frame included, of the window in front, in screen coordinates.
    virtual QRect ForegroundRect() = 0;
    /// The frame that the window manager will put around window, which exists but is not shown
    /// yet; no margins when that cannot be learnt.
    virtual QMargins FrameExtents(QWidget* window) = 0;
    /// Asks now for the frame that FrameExtents will report, so that the window manager answers
    /// while the window is still being filled. Creates the window's native window.
    virtual void RequestFrameExtents(QWidget* window) { (void)window; }
    /// The frame that the window manager has just set around window, when message, a native event
    /// of type eventType as QWidget::nativeEvent receives it, says so; nothing for any other event.
    virtual std::optional<QMargins> FrameExtentsSet(QWidget* window, const QByteArray& eventType, void* message)
    {
        (void)window;
        (void)eventType;
        (void)message;
        return std::nullopt;
    }
};
