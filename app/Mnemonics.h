#pragma once
// The Alt+letters of the dialog's rows: the texts whose "&" letter Qt turns into a shortcut.

#include <QStringList>

class QWidget;

/// The texts under area whose "&" letters are Alt+letters: a caption with a field to jump to, a
/// check box, a radio button, a radio group's frame. A caption line has no field: its "&" only
/// underlines the letter.
QStringList MnemonicTexts(const QWidget* area);
