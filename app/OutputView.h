#pragma once
// TOutputView: the read-only, fixed-width view of a TOutputText, brought up to date in batches,
// errors in their own colour, following the end unless the user has scrolled up.

#include <QPlainTextEdit>

#include <limits>

class TOutputText;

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
    /// difference is applied: lines dropped at the top are removed, the line that was still being
    /// written is written again, new lines added. The newest lines come first: when more arrived
    /// than maxLines, the view starts again from the newest maxLines and the older lines still
    /// kept are added above them by later calls, so a flood never has the view insert lines the
    /// text drops before they could be seen.
    TProgress Sync(const TOutputText& text, qint64 maxLines = std::numeric_limits<qint64>::max());

private:
    void DropLinesAbove(qint64 first);
    void RestartAt(qint64 line);
    void RewriteLastLine(const TOutputText& text);
    void AppendLines(const TOutputText& text, qint64 end);
    void PrependLines(const TOutputText& text, qint64 first);
    void InsertLines(QTextCursor& cursor, const TOutputText& text, qint64 from, qint64 to, bool feedFirst);
    void InsertLine(QTextCursor& cursor, const TOutputText& text, qint64 index);

    // The document's blocks are the lines [FShownFirst, FShownEnd) of the text; it always has one.
    qint64 FShownFirst = 0;
    qint64 FShownEnd = 1;
};
