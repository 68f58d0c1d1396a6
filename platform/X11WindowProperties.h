#pragma once
// What cmdform tells the window manager about its windows where Qt says otherwise: an empty
// title.

class QWidget;

/// Gives window an empty title on X11: Qt writes the application's name in place of an empty
/// one. The native window must exist and not be mapped yet (call it from the show event); on any
/// other window system nothing changes.
void WriteEmptyTitle(QWidget* window);
