#pragma once
// TCommandLineView: the read-only text of the command-line box. Its lines break only at blanks,
// so an option such as "-preset" is never split across two lines, and whatever is selected is
// copied exactly as the command line holds it.

#include <QList>
#include <QPlainTextEdit>

class TCommandLineView : public QPlainTextEdit {
public:
    TCommandLineView(const QString& commandLine, QWidget* parent);

    /// The command line, without what was added to steer the line breaks.
    const QString& CommandLine() const { return FCommandLine; }
    /// The part of the command line between two positions of the shown text.
    QString CommandLineBetween(int shownStart, int shownEnd) const;
    /// The height that shows the text wrapped at width (frame included) whole, or its first
    /// mostLines lines when it needs more; the rest then scrolls.
    int WrappedHeight(int width, int mostLines) const;

protected:
    QMimeData* createMimeDataFromSelection() const override;

private:
    QString FCommandLine;
    QString FShown;
    /// Where FShown holds a word joiner that the command line does not, in ascending order.
    QList<int> FJoiners;
};
