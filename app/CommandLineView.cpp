#include "app/CommandLineView.h"

#include <QMimeData>
#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QTextDocument>
#include <QTextLayout>

#include <algorithm>

namespace {

// Forbids a line break on either side and shows nothing.
constexpr char16_t kWordJoiner = u'\u2060';

bool IsBlank(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r';
}

} // namespace

TCommandLineView::TCommandLineView(const QString& commandLine, QWidget* parent)
    : QPlainTextEdit(parent), FCommandLine(commandLine)
{
    // Qt breaks lines where Unicode allows, which includes after a hyphen or a slash. A word
    // joiner at each such place leaves only the breaks after blanks; a word longer than the
    // line still wraps anywhere (WrapAtWordBoundaryOrAnywhere).
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, commandLine);
    qsizetype copied = 0;
    for (qsizetype at = breaks.toNextBoundary(); at > 0 && at < commandLine.size(); at = breaks.toNextBoundary()) {
        if (IsBlank(commandLine[at - 1]))
            continue;
        FShown += QStringView(commandLine).mid(copied, at - copied);
        FJoiners << int(FShown.size());
        FShown += QChar(kWordJoiner);
        copied = at;
    }
    FShown += QStringView(commandLine).mid(copied);

    setPlainText(FShown);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    // Read-only but selectable, from the keyboard too; it keeps Enter and Escape for the box.
    setReadOnly(true);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setTabChangesFocus(true);
    setFrameShape(QFrame::NoFrame);
    setBackgroundRole(QPalette::Window);
}

QString TCommandLineView::CommandLineBetween(int shownStart, int shownEnd) const
{
    shownStart = std::clamp(shownStart, 0, int(FShown.size()));
    shownEnd = std::clamp(shownEnd, shownStart, int(FShown.size()));
    QString text;
    int from = shownStart;
    for (auto joiner = std::lower_bound(FJoiners.begin(), FJoiners.end(), shownStart);
         joiner != FJoiners.end() && *joiner < shownEnd; ++joiner) {
        text += QStringView(FShown).mid(from, *joiner - from);
        from = *joiner + 1;
    }
    text += QStringView(FShown).mid(from, shownEnd - from);
    return text;
}

int TCommandLineView::WrappedHeight(int width, int mostLines) const
{
    // The lines the text wraps into, counted on a document laid out as this view lays out its own.
    QTextDocument probe;
    probe.setDefaultFont(font());
    probe.setDocumentMargin(document()->documentMargin());
    probe.setDefaultTextOption(document()->defaultTextOption());
    probe.setPlainText(toPlainText());
    probe.setTextWidth(width - 2 * frameWidth() - 2 * document()->documentMargin());
    probe.size();
    int lines = 0;
    for (QTextBlock block = probe.begin(); block.isValid(); block = block.next())
        lines += block.layout()->lineCount();
    lines = std::clamp(lines, 1, mostLines);
    return lines * fontMetrics().lineSpacing() + 2 * int(document()->documentMargin()) + 2 * frameWidth() + 1;
}

// Used for the clipboard and for the selection that a middle click pastes.
QMimeData* TCommandLineView::createMimeDataFromSelection() const
{
    const QTextCursor cursor = textCursor();
    auto* data = new QMimeData;
    data->setText(CommandLineBetween(cursor.selectionStart(), cursor.selectionEnd()));
    return data;
}
