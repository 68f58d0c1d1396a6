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

    /// Shows what text holds now, or the first maxNewLines of the lines new to the view: false
    /// when some are left for the next call. Only the difference is applied: lines dropped at the
    /// top are removed, the line that was still being written is written again, new lines added.
    bool Sync(const TOutputText& text, qint64 maxNewLines = std::numeric_limits<qint64>::max());

private:
    void DropLinesAbove(qint64 first);
    void RewriteLastLine(const TOutputText& text);
    void AppendLines(const TOutputText& text, qint64 end);
    void InsertLine(QTextCursor& cursor, const TOutputText& text, qint64 index);

    // The document's blocks are the lines [FShownFirst, FShownEnd) of the text; it always has one.
    qint64 FShownFirst = 0;
    qint64 FShownEnd = 1;
};
