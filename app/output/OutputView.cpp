#include "app/output/OutputView.h"

#include "app/output/OutputText.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QFontDatabase>
#include <QMenu>
#include <QPainter>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QTextBlock>

#include <algorithm>
#include <memory>

namespace {

// The character format property that holds the stream a character came from.
constexpr int kStreamProperty = QTextFormat::UserProperty;
// The margin left of the text, and the bar in it beside lines from standard error.
constexpr int kMarginWidth = 6;
constexpr int kBarLeft = 1;
constexpr int kBarWidth = 3;

} // namespace

// The margin beside the text, painted by the view, which knows where its lines are.
class TOutputView::TMarkMargin : public QWidget {
public:
    explicit TMarkMargin(TOutputView* view) : QWidget(view), FView(view) {}

protected:
    void paintEvent(QPaintEvent* event) override { FView->PaintMarks(event); }

private:
    TOutputView* FView;
};

TOutputView::TOutputView(QWidget* parent)
    : QPlainTextEdit(parent), FColours(OutputColours(palette())), FMargin(new TMarkMargin(this)),
      FWrap(new QAction(tr("&Wrap lines"), this))
{
    setReadOnly(true);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    setUndoRedoEnabled(false);
    // As a terminal does: a long line goes on below rather than out of sight, at a word's end
    // where the line has one.
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    setViewportMargins(kMarginWidth, 0, 0, 0);

    FWrap->setCheckable(true);
    FWrap->setChecked(true);
    connect(FWrap, &QAction::toggled, this,
            [this](bool wrap) { setLineWrapMode(wrap ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap); });
    connect(verticalScrollBar(), &QScrollBar::rangeChanged, this, &TOutputView::RangeChanged);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, &TOutputView::ValueChanged);
    connect(this, &QPlainTextEdit::updateRequest, this, [this](const QRect& rect, int dy) {
        if (dy != 0)
            FMargin->scroll(0, dy);
        else
            FMargin->update(0, rect.y(), FMargin->width(), rect.height());
    });
}

bool TOutputView::IsErrorLine(const QTextBlock& block)
{
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        if (it.fragment().charFormat().intProperty(kStreamProperty) == TOutputText::Errors)
            return true;
    }
    return false;
}

TOutputView::TProgress TOutputView::Sync(const TOutputText& text, qint64 maxLines)
{
    maxLines = std::max<qint64>(maxLines, 1);
    int linesIntoBlock = 0;
    const qint64 place = TopLine(&linesIntoBlock);
    bool skip = false;
    {
        // The document's changes move the scroll bar: none of that is the user scrolling.
        QScopedValueRollback<bool> adjusting(FAdjusting, true);
        DropLinesAbove(text.FirstLine());
        skip = text.EndLine() - FShownEnd > maxLines;
        if (skip)
            RestartAt(text.EndLine() - maxLines);
        RewriteOpenLines(text);
        const qint64 added = std::min(maxLines, text.EndLine() - FShownEnd);
        AppendLines(text, FShownEnd + added);
        if (!skip)
            PrependLines(text, std::max(text.FirstLine(), FShownFirst - (maxLines - added)));
        FOpenLines = text.OpenLines();
    }
    if (FFollowing)
        ScrollToEnd();
    else
        ShowAtTop(place, linesIntoBlock);
    if (skip)
        return TProgress::SkippedAhead;
    return FShownFirst == text.FirstLine() && FShownEnd == text.EndLine() ? TProgress::Complete : TProgress::Partial;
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

// The view empties and goes on from line. Removing all text through a cursor costs a few
// milliseconds where clearing the document, which resets it and has the view lay it out anew,
// held the window still for tens.
void TOutputView::RestartAt(qint64 line)
{
    QTextCursor cursor(document());
    cursor.select(QTextCursor::Document);
    cursor.removeSelectedText();
    FShownFirst = line;
    FShownEnd = line;
}

// A line that was still being written when it was shown may have changed since; no other line
// ever does.
void TOutputView::RewriteOpenLines(const TOutputText& text)
{
    for (qint64 index : FOpenLines) {
        if (index < FShownFirst || index >= FShownEnd)
            continue;
        QTextCursor cursor(document()->findBlockByNumber(static_cast<int>(index - FShownFirst)));
        cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
        const TOutputText::TLine& line = text.Line(index);
        cursor.insertText(line.Text, StreamFormat(line.Stream));
    }
}

void TOutputView::AppendLines(const TOutputText& text, qint64 end)
{
    if (FShownEnd >= end)
        return;
    QTextCursor cursor(document());
    cursor.movePosition(QTextCursor::End);
    InsertLines(cursor, text, FShownEnd, end, FShownEnd > FShownFirst);
    FShownEnd = end;
}

// Older lines that a skip ahead left out go in above the shown ones.
void TOutputView::PrependLines(const TOutputText& text, qint64 first)
{
    if (first >= FShownFirst)
        return;
    QTextCursor cursor(document());
    InsertLines(cursor, text, first, FShownFirst, false);
    if (FShownEnd > FShownFirst)
        cursor.insertText(QStringLiteral("\n"), QTextCharFormat());
    FShownFirst = first;
}

// The lines go in as few insertions as there are runs of one stream: each line feed in an
// inserted text becomes a block, far cheaper than a block inserted by itself per line. Line
// feeds go between the lines, and before the first when lines are shown above them.
void TOutputView::InsertLines(QTextCursor& cursor, const TOutputText& text, qint64 from, qint64 to, bool feedFirst)
{
    cursor.beginEditBlock();
    QString run;
    TOutputText::TStream runStream = TOutputText::Output;
    for (qint64 index = from; index < to; ++index) {
        const TOutputText::TLine& line = text.Line(index);
        if (line.Stream != runStream && !run.isEmpty()) {
            cursor.insertText(run, StreamFormat(runStream));
            run.clear();
        }
        runStream = line.Stream;
        if (index > from || feedFirst)
            run += u'\n';
        run += line.Text;
    }
    if (!run.isEmpty())
        cursor.insertText(run, StreamFormat(runStream));
    cursor.endEditBlock();
}

QTextCharFormat TOutputView::StreamFormat(char stream) const
{
    QTextCharFormat format;
    if (stream == TOutputText::Errors) {
        format.setForeground(FColours.ErrorText);
        format.setProperty(kStreamProperty, int(TOutputText::Errors));
    }
    return format;
}

// The colours follow the palette: a switch between a light and a dark one recolours what is
// shown.
void TOutputView::Recolour()
{
    FColours = OutputColours(palette());
    std::vector<std::pair<int, int>> errors;
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            if (it.fragment().charFormat().intProperty(kStreamProperty) == TOutputText::Errors)
                errors.emplace_back(it.fragment().position(), it.fragment().length());
        }
    }
    QTextCursor cursor(document());
    for (const auto& [position, length] : errors) {
        cursor.setPosition(position);
        cursor.setPosition(position + length, QTextCursor::KeepAnchor);
        cursor.setCharFormat(StreamFormat(TOutputText::Errors));
    }
    FMargin->update();
}

// The scroll bar's range changes when lines come or go and also later, when the view lays out
// what it shows: a line that wraps, or one wider than the view that brings up the horizontal
// scroll bar. A view that follows the end goes with each change.
void TOutputView::RangeChanged()
{
    if (FFollowing && !FAdjusting)
        ScrollToEnd();
}

void TOutputView::ValueChanged(int value)
{
    if (!FAdjusting)
        FFollowing = value >= verticalScrollBar()->maximum();
}

void TOutputView::ScrollToEnd()
{
    QScopedValueRollback<bool> adjusting(FAdjusting, true);
    verticalScrollBar()->setValue(verticalScrollBar()->maximum());
}

// The line of the text at the top of the view, and how many of its wrapped lines are above.
qint64 TOutputView::TopLine(int* linesIntoBlock) const
{
    const QTextBlock top = firstVisibleBlock();
    *linesIntoBlock = top.isValid() ? std::max(0, verticalScrollBar()->value() - top.firstLineNumber()) : 0;
    return FShownFirst + (top.isValid() ? top.blockNumber() : 0);
}

// Lines added or dropped above leave the line the user reads where it was.
void TOutputView::ShowAtTop(qint64 line, int linesIntoBlock)
{
    if (FShownEnd <= FShownFirst)
        return;
    const QTextBlock block =
        document()->findBlockByNumber(static_cast<int>(std::clamp(line, FShownFirst, FShownEnd - 1) - FShownFirst));
    QScopedValueRollback<bool> adjusting(FAdjusting, true);
    verticalScrollBar()->setValue(block.firstLineNumber() + (line >= FShownFirst ? linesIntoBlock : 0));
}

void TOutputView::PaintMarks(QPaintEvent* event)
{
    QPainter painter(FMargin);
    QTextBlock block = firstVisibleBlock();
    qreal top = blockBoundingGeometry(block).translated(contentOffset()).top();
    while (block.isValid() && top <= event->rect().bottom()) {
        const qreal bottom = top + blockBoundingRect(block).height();
        if (block.isVisible() && bottom >= event->rect().top() && IsErrorLine(block))
            painter.fillRect(QRectF(kBarLeft, top, kBarWidth, bottom - top), FColours.ErrorMark);
        block = block.next();
        top = bottom;
    }
}

void TOutputView::contextMenuEvent(QContextMenuEvent* event)
{
    const std::unique_ptr<QMenu> menu(createStandardContextMenu(event->pos()));
    menu->addSeparator();
    menu->addAction(FWrap);
    menu->exec(event->globalPos());
}

void TOutputView::resizeEvent(QResizeEvent* event)
{
    QPlainTextEdit::resizeEvent(event);
    const QRect area = contentsRect();
    FMargin->setGeometry(area.left(), area.top(), kMarginWidth, area.height());
}

void TOutputView::changeEvent(QEvent* event)
{
    QPlainTextEdit::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        Recolour();
}
