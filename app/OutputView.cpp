#include "app/OutputView.h"

#include "app/OutputText.h"

#include <QFontDatabase>
#include <QScrollBar>
#include <QTextBlock>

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

bool TOutputView::Sync(const TOutputText& text, qint64 maxNewLines)
{
    QScrollBar* bar = verticalScrollBar();
    const bool following = bar->value() == bar->maximum();
    DropLinesAbove(text.FirstLine());
    RewriteLastLine(text);
    AppendLines(text, FShownEnd + std::min(maxNewLines, text.EndLine() - FShownEnd));
    if (following)
        bar->setValue(bar->maximum());
    return FShownEnd == text.EndLine();
}

void TOutputView::DropLinesAbove(qint64 first)
{
    if (first <= FShownFirst)
        return;
    if (first >= FShownEnd) {
        document()->clear();
        FShownFirst = first;
        FShownEnd = first + 1;
        return;
    }
    // By position: moving the cursor block by block would lay out every block it passes.
    QTextCursor cursor(document());
    cursor.setPosition(document()->findBlockByNumber(static_cast<int>(first - FShownFirst)).position(),
                       QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
    FShownFirst = first;
}

void TOutputView::RewriteLastLine(const TOutputText& text)
{
    QTextCursor cursor(document()->lastBlock());
    cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
    InsertLine(cursor, text, FShownEnd - 1);
}

// The new lines go in as few insertions as there are runs of one stream: each line feed in an
// inserted text becomes a block, far cheaper than a block inserted by itself per line.
void TOutputView::AppendLines(const TOutputText& text, qint64 end)
{
    if (FShownEnd >= end)
        return;
    QTextCursor cursor(document());
    cursor.movePosition(QTextCursor::End);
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
    for (; FShownEnd < end; ++FShownEnd) {
        add(u"\n", runStream);
        const TOutputText::TLine& line = text.Line(FShownEnd);
        ForEachRun(line, [&](qsizetype start, qsizetype length, TOutputText::TStream stream) {
            add(QStringView(line.Text).mid(start, length), stream);
        });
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
