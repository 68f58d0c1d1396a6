#pragma once
// Window titles shown exactly as written, and cut short.

#include <QString>

/// The title for QWidget::setWindowTitle that shows text unchanged. Qt takes "[*]" in a title as
/// the place of the "modified" mark and drops it; "[*][*]" shows one literal "[*]".
QString LiteralTitle(const QString& text);

/// text when it has at most maxLength characters, otherwise its start and "…", maxLength in all;
/// a character is never cut in half.
QString ShortTitle(const QString& text, qsizetype maxLength = 80);
