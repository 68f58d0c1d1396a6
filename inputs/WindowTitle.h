#pragma once
// Window titles shown exactly as written.

#include <QString>

/// The title for QWidget::setWindowTitle that shows text unchanged. Qt takes "[*]" in a title as
/// the place of the "modified" mark and drops it; "[*][*]" shows one literal "[*]".
QString LiteralTitle(const QString& text);
