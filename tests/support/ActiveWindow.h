#pragma once
// Makes a shown window the active one, as the window manager does when the user clicks it.

#include <QTest>
#include <QWidget>

/// Asks for window to be activated and waits until it is; false when it never became active.
/// QApplication::setActiveWindow did this at once, but it is deprecated since Qt 6.5.
[[nodiscard]] inline bool ActivateAndWait(QWidget* window)
{
    window->activateWindow();
    return QTest::qWaitForWindowActive(window);
}
