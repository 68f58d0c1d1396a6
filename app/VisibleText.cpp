/*
 * Rewrites a QString one code point at a time. Each character that IsInvisible picks becomes a
 * bracketed, upper-case hexadecimal code, and every other character is copied unchanged.
 */
#include "app/VisibleText.h"

#include <QList>

namespace {

bool IsInvisible(char32_t c)
{
    if (c == U'\t')
        return false;
    switch (QChar::category(c)) {
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        return true;
    default:
        return false;
    }
}

} // namespace

QString VisibleText(const QString& text)
{
    QString shown;
    shown.reserve(text.size());
    for (const uint code : text.toUcs4()) {
        // Working on UCS-4 keeps a character outside the BMP whole. For example, U+202E comes out
        // as "[U+202E]" and U+0007 as "[U+0007]".
        const char32_t c = code;
        if (IsInvisible(c))
            shown += QStringLiteral("[U+%1]").arg(QString::number(uint(c), 16).toUpper().rightJustified(4, u'0'));
        else
            shown += QString::fromUcs4(&c, 1);
    }
    return shown;
}
