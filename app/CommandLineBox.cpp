#include "app/CommandLineBox.h"

#include "app/CommandLineView.h"
#include "inputs/WindowTitle.h"
#include "platform/X11WindowProperties.h"

#include <QBoxLayout>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QShowEvent>

#include <algorithm>

namespace {

// The text area is at least this wide, and at most this part of the screen.
constexpr int kMinTextWidth = 300;
constexpr double kMaxScreenShare = 0.8;

} // namespace

TCommandLineBox::TCommandLineBox(const QString& commandLine, QWidget* parent, const QString& shellCommand)
    : QDialog(parent), FText(new TCommandLineView(commandLine, this)), FShellCommand(shellCommand)
{
    // The title is the line's start: the box holds all of it.
    setWindowTitle(LiteralTitle(ShortTitle(commandLine)));
    FText->setAccessibleName(tr("The command line"));

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    buttons->button(QDialogButtonBox::Ok)->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    // cmdform's own quoting ("" inside quotes) means something else to a shell: the copy is the
    // argument vector that would run, quoted for one.
    if (!shellCommand.isEmpty()) {
        QPushButton* copy = buttons->addButton(tr("&Copy as shell command"), QDialogButtonBox::ActionRole);
        copy->setAutoDefault(false);
        connect(copy, &QPushButton::clicked, this, [this] { QGuiApplication::clipboard()->setText(FShellCommand); });
    }

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(FText, 1);
    layout->addWidget(buttons);
    FitToText();
}

QString TCommandLineBox::Text() const
{
    return FText->CommandLine();
}

// As wide as the text on one line, and as high as its wrapped lines, within a share of the
// screen; beyond that the text scrolls.
void TCommandLineBox::FitToText()
{
    const QRect screen = (parentWidget() ? parentWidget()->screen() : QDialog::screen())->availableGeometry();
    const QFontMetrics metrics(FText->font());
    const int frame = 2 * (FText->frameWidth() + int(FText->document()->documentMargin())) + 2;
    const int maxWidth = int(screen.width() * kMaxScreenShare);
    const int maxHeight = int(screen.height() * kMaxScreenShare);

    int longest = 0;
    const QStringList lines = Text().split(QLatin1Char('\n'));
    for (const QString& line : lines)
        longest = std::max(longest, metrics.horizontalAdvance(line));
    const int textWidth =
        std::clamp(longest + frame, kMinTextWidth, maxWidth - FText->verticalScrollBar()->sizeHint().width());

    // The lines that the text wraps into at that width, and one more: the plain text view wraps
    // a little differently from this document.
    QTextDocument probe;
    probe.setDefaultFont(FText->font());
    probe.setDocumentMargin(FText->document()->documentMargin());
    probe.setDefaultTextOption(FText->document()->defaultTextOption());
    probe.setPlainText(FText->toPlainText());
    probe.setTextWidth(textWidth - 2 * FText->frameWidth());
    const int textHeight = int(probe.size().height()) + metrics.lineSpacing() + 2 * FText->frameWidth() + 2;

    FText->setMinimumSize(std::min(textWidth, maxWidth), std::min(textHeight, maxHeight));
    setMaximumSize(screen.size());
    adjustSize();
}

// An empty command line gives an empty title, not the application's name.
void TCommandLineBox::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous() && Text().isEmpty())
        WriteEmptyTitle(this);
}

QPlainTextEdit* TCommandLineBox::TextView() const
{
    return FText;
}
