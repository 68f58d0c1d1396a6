#pragma once
// What cmdform tells the window manager about its windows where Qt says otherwise or nothing:
// an empty title, and a window that no longer belongs to another.

class QWidget;

/// Gives window an empty title on X11: Qt writes the application's name in place of an empty
/// one. The native window must exist and not be mapped yet (call it from the show event); on any
/// other window system nothing changes.
void WriteEmptyTitle(QWidget* window);

/// Tells the window manager that window, shown as another's transient dialog, now stands on its
/// own: it belongs to no window, and is shown in the task bar and the pager. Qt writes a
/// window's owner only when it maps the window, and a window shown again at once can be lost by
/// the window manager. On any other window system nothing changes.
void ReleaseFromOwner(QWidget* window);
