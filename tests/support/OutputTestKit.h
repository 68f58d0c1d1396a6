#pragma once
// What the tests of the output model, its view and its window share: what a command writes, fed
// to the model as the window reads it; the model's lines with the stream of each character; and
// whether a view shows its last line.

#include "app/output/OutputText.h"
#include "app/output/OutputView.h"

#include <QByteArrayList>
#include <QString>
#include <QTextCursor>

/// Each read is written "o:bytes" or "e:bytes" (standard output or standard error).
inline void Feed(TOutputText& text, const QByteArrayList& reads)
{
    for (const QByteArray& read : reads)
        text.Append(read.startsWith("e:") ? TOutputText::Errors : TOutputText::Output, read.mid(2));
}

/// Which stream wrote each character: "o" or "e" per character, "|" between lines.
inline QString Marks(const TOutputText& text)
{
    QString marks;
    for (qint64 index = text.FirstLine(); index < text.EndLine(); ++index) {
        if (index != text.FirstLine())
            marks += u'|';
        const TOutputText::TLine& line = text.Line(index);
        marks += QString(line.Text.size(), line.Stream == TOutputText::Errors ? u'e' : u'o');
    }
    return marks;
}

/// The view's last line lies wholly within what it shows.
inline bool EndInSight(const TOutputView& view)
{
    QTextCursor end(view.document());
    end.movePosition(QTextCursor::End);
    const QRect line = view.cursorRect(end);
    return line.top() >= 0 && line.bottom() <= view.viewport()->height();
}
