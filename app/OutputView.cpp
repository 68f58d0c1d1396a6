#include "app/OutputView.h"

#include "app/OutputText.h"

#include <QFontDatabase>
#include <QScrollBar>
#include <QTextBlock>

#include <algorithm>

namespace {

QTextCharFormat StreamFormat(TOutputText::TStream stream)
{
    QTextCharFormat format;
    if (stream == TOutputText::Errors)
        format.setForeground(QColor(0xc0, 0x10, 0x10));
    return format;
}

// Calls act(start, length, stream) for each run of characters one stream wrote, in order, so a
// line both streams wrote keeps both colours.
template <typename TAct>
void ForEachRun(const TOutputText::TLine& line, TAct act)
{
    qsizetype start = 0;
    while (start < line.Text.size()) {
        const TOutputText::TStream stream = line.StreamAt(start);
        qsizetype end = start + 1;
        while (end < line.Text.size() && line.StreamAt(end) == stream)
            ++end;
        act(start, end - start, stream);
        start = end;
    }
}

} // namespace

TOutputView::TOutputView(QWidget* parent) : QPlainTextEdit(parent)
{
    setReadOnly(true);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    setUndoRedoEnabled(false);
    setLineWrapMode(QPlainTextEdit::NoWrap);
}

TOutputView::TProgress TOutputView::Sync(const TOutputText& text, qint64 maxLines)
{
    maxLines = std::max<qint64>(maxLines, 1);
    QScrollBar* bar = verticalScrollBar();
    const bool following = bar->value() == bar->maximum();
    DropLinesAbove(text.FirstLine());
    const bool skip = text.EndLine() - FShownEnd > maxLines;
    if (skip)
        RestartAt(text.EndLine() - maxLines);
    RewriteLastLine(text);
    const qint64 added = std::min(maxLines, text.EndLine() - FShownEnd);
    AppendLines(text, FShownEnd + added);
    if (!skip)
        PrependLines(text, std::max(text.FirstLine(), FShownFirst - (maxLines - added)));
    if (following)
        bar->setValue(bar->maximum());
    if (skip)
        return TProgress::SkippedAhead;
    return FShownFirst == text.FirstLine() && FShownEnd == text.EndLine() ? TProgress::Complete
                                                                          : TProgress::Partial;
}

void TOutputView::DropLinesAbove(qint64 first)
{
    if (first <= FShownFirst)
        return;
    if (first >= FShownEnd) {
        RestartAt(first);
        return;
    }
    // By position: moving the cursor block by block would lay out every block it passes.
    QTextCursor cursor(document());
    cursor.setPosition(document()->findBlockByNumber(static_cast<int>(first - FShownFirst)).position(),
                       QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
    FShownFirst = first;
}

// The view empties and goes on from line, which RewriteLastLine then writes. Removing all text
// through a cursor costs a few milliseconds where clearing the document, which resets it and has
// the view lay it out anew, held the window still for tens.
void TOutputView::RestartAt(qint64 line)
{
    QTextCursor cursor(document());
    cursor.select(QTextCursor::Document);
    cursor.removeSelectedText();
    FShownFirst = line;
    FShownEnd = line + 1;
}

void TOutputView::RewriteLastLine(const TOutputText& text)
{
    QTextCursor cursor(document()->lastBlock());
    cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
    InsertLine(cursor, text, FShownEnd - 1);
}

void TOutputView::AppendLines(const TOutputText& text, qint64 end)
{
    if (FShownEnd >= end)
        return;
    QTextCursor cursor(document());
    cursor.movePosition(QTextCursor::End);
    InsertLines(cursor, text, FShownEnd, end, true);
    FShownEnd = end;
}

// Older lines that a skip ahead left out go in above the shown ones; the last line is never
// among them, so each ends in its line feed.
void TOutputView::PrependLines(const TOutputText& text, qint64 first)
{
    if (first >= FShownFirst)
        return;
    QTextCursor cursor(document());
    InsertLines(cursor, text, first, FShownFirst, false);
    FShownFirst = first;
}

// The lines go in as few insertions as there are runs of one stream: each line feed in an
// inserted text becomes a block, far cheaper than a block inserted by itself per line. The line
// feed goes before each line when appending, after it when inserting above.
void TOutputView::InsertLines(QTextCursor& cursor, const TOutputText& text, qint64 from, qint64 to, bool feedFirst)
{
    cursor.beginEditBlock();
    QString run;
    TOutputText::TStream runStream = TOutputText::Output;
    const auto add = [&](QStringView chars, TOutputText::TStream stream) {
        if (stream != runStream && !run.isEmpty()) {
            cursor.insertText(run, StreamFormat(runStream));
            run.clear();
        }
        runStream = stream;
        run += chars;
    };
    for (qint64 index = from; index < to; ++index) {
        if (feedFirst)
            add(u"\n", runStream);
        const TOutputText::TLine& line = text.Line(index);
        ForEachRun(line, [&](qsizetype start, qsizetype length, TOutputText::TStream stream) {
            add(QStringView(line.Text).mid(start, length), stream);
        });
        if (!feedFirst)
            add(u"\n", runStream);
    }
    if (!run.isEmpty())
        cursor.insertText(run, StreamFormat(runStream));
    cursor.endEditBlock();
}

void TOutputView::InsertLine(QTextCursor& cursor, const TOutputText& text, qint64 index)
{
    const TOutputText::TLine& line = text.Line(index);
    ForEachRun(line, [&](qsizetype start, qsizetype length, TOutputText::TStream stream) {
        cursor.insertText(line.Text.mid(start, length), StreamFormat(stream));
    });
}
