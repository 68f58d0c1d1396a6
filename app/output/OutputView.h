#pragma once
// TOutputView: the read-only, fixed-width view of a TOutputText, brought up to date in batches,
// in the colours and attributes the terminal's lines were written in. Lines from standard error
// are marked by a bar in the margin and a colour of their own; the
// view follows the end unless the user has scrolled away from it; long lines wrap unless the
// user turns that off.

#include "app/output/OutputColours.h"
#include "app/output/OutputText.h"

#include <QPlainTextEdit>

#include <limits>
#include <vector>

class QAction;

class TOutputView : public QPlainTextEdit {
    Q_OBJECT

public:
    explicit TOutputView(QWidget* parent = nullptr);

    enum class TProgress {
        Complete,     ///< the view reads the same as the text
        Partial,      ///< lines are left for the next call
        SkippedAhead, ///< more arrived than one call adds: the newest were shown, older ones left
    };

    /// Shows what text holds now, adding at most maxLines lines new to the view. Only the
    /// difference is applied: lines dropped at the top are removed, the lines that were still
    /// open at the last call are written again, new lines added. The newest lines come first:
    /// when more arrived than maxLines, the view starts again from the newest maxLines and the
    /// older lines still kept are added above them by later calls, so a flood never has the view
    /// insert lines the text drops before they could be seen.
    TProgress Sync(const TOutputText& text, qint64 maxLines = std::numeric_limits<qint64>::max());

    /// Whether the newest line is kept in sight: from the start, until the user scrolls away
    /// from the end, and again once they scroll back to it.
    bool FollowsEnd() const { return FFollowing; }
    /// "Wrap lines", checked while long lines wrap at the view's width (from the start); also in
    /// the view's context menu.
    QAction* WrapAction() const { return FWrap; }
    /// Whether the line in the view's block holds text from standard error.
    static bool IsErrorLine(const QTextBlock& block);

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    class TMarkMargin;

    void DropLinesAbove(qint64 first);
    void RestartAt(qint64 line);
    void RewriteOpenLines(const TOutputText& text);
    void AppendLines(const TOutputText& text, qint64 end);
    void PrependLines(const TOutputText& text, qint64 first);
    void InsertLines(QTextCursor& cursor, const TOutputText& text, qint64 from, qint64 to, bool feedFirst);
    void InsertLine(QTextCursor& cursor, const TOutputText::TLine& line);
    QTextCharFormat StreamFormat(char stream) const;
    QTextCharFormat SpanFormat(const TCellStyle& style) const;
    void Recolour();

    // Following the end and keeping the reader's place.
    void RangeChanged();
    void ValueChanged(int value);
    void ScrollToEnd();
    qint64 TopLine(int* linesIntoBlock) const;
    void ShowAtTop(qint64 line, int linesIntoBlock);

    void PaintMarks(QPaintEvent* event);

    TOutputColours FColours;
    TMarkMargin* FMargin;
    QAction* FWrap;
    // The document's blocks are the lines [FShownFirst, FShownEnd) of the text; when that range
    // is empty the document holds its one empty block.
    qint64 FShownFirst = 0;
    qint64 FShownEnd = 0;
    std::vector<qint64> FOpenLines; // the lines that were open at the last call of Sync
    bool FFollowing = true;
    bool FAdjusting = false; // scrolling done by the view itself, not by the user
};
