/*
 * Prepares window title text: every "[*]" is doubled so Qt shows it, and long text is cut to
 * maxLength with an ellipsis.
 */
#include "inputs/WindowTitle.h"

QString LiteralTitle(const QString& text)
{
    QString title = text;
    return title.replace(QStringLiteral("[*]"), QStringLiteral("[*][*]"));
}

QString ShortTitle(const QString& text, qsizetype maxLength)
{
    if (text.size() <= maxLength)
        return text;
    qsizetype end = maxLength - 1;
    if (end > 0 && text[end - 1].isHighSurrogate())
        --end;
    return text.left(end) + u'\u2026';
}
