#pragma once
// VisibleText: a text with the characters that show nothing, or change how the rest shows,
// written out, for the places where the user checks what a command line holds.

#include <QString>

/// text with each control character but tab, each format character (the right-to-left overrides,
/// zero-width characters) and each line or paragraph separator written as "[U+XXXX]". Such a
/// character could otherwise hide or reorder what the user reads.
QString VisibleText(const QString& text);
