#pragma once
// What screen readers are told where Qt's own accessible interfaces fall short: a role of our
// choosing (a separator line, a window of our own, a group of controls), and combo boxes named
// after their captions.

#include <QAccessible>

class QComboBox;
class QWidget;

/// Gives widget the role in the accessibility tree, with Qt's generic widget interface (its name
/// and description from accessibleName and accessibleDescription, or a window's title). Called
/// once the application exists.
void SetAccessibleRole(QWidget* widget, QAccessible::Role role);

/// Names box after its accessibleName, its caption, where Qt on Linux names a combo box after the
/// entry it shows (and so a row after its value); the entry stays its value. The box keeps Qt's
/// children (the list, the text field of an editable box) and actions (ShowMenu, Press). Called
/// once the application exists.
void NameAfterCaption(QComboBox* box);
