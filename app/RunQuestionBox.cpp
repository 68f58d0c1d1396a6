/*
 * Builds the question shown before an untrusted template's command runs. The command, with its
 * invisible characters written out, sits in a scrolling view of bounded height between two wrapped
 * explanations, above Run and Cancel buttons. Cancel is the default and holds the focus.
 * ShownCommand reads back the text the view shows.
 */
#include "app/RunQuestionBox.h"

#include "app/CommandLineView.h"
#include "app/VisibleText.h"

#include <QBoxLayout>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>

namespace {

// The command view's least width, and the width its fixed height is measured at.
constexpr int kTextWidth = 440;
// A longer command scrolls inside the box.
constexpr int kMostLines = 10;

QLabel* WrappedLabel(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    // Plain text: the label never reads its text as rich text.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    return label;
}

} // namespace

TRunQuestionBox::TRunQuestionBox(const QString& command, QWidget* parent)
    : QDialog(parent), FCommand(new TCommandLineView(VisibleText(command), this))
{
    setWindowTitle(tr("Run this template's command?"));
    FCommand->setAccessibleName(tr("The command"));
    FCommand->setFrameShape(QFrame::StyledPanel);
    FCommand->setMinimumWidth(kTextWidth);
    // The scroll bar's width is taken off so that the height is measured at the width left for
    // text once the bar shows.
    FCommand->setFixedHeight(
        FCommand->WrappedHeight(kTextWidth - FCommand->verticalScrollBar()->sizeHint().width(), kMostLines));

    auto* buttons = new QDialogButtonBox(this);
    FRun = buttons->addButton(tr("&Run"), QDialogButtonBox::AcceptRole);
    FCancel = buttons->addButton(QDialogButtonBox::Cancel);
    // Enter alone must not run what has not been read: Cancel is the default.
    FRun->setAutoDefault(false);
    FCancel->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(WrappedLabel(tr("This template is not one of yours: it is not executable and lies outside your "
                                      "template folders, so it may come from anywhere. OK runs this command:"),
                                   this));
    layout->addWidget(FCommand);
    layout->addWidget(WrappedLabel(tr("To trust the template from now on, make it executable (chmod +x) or move it to "
                                      "~/.local/share/cmdform/templates/."),
                                   this));
    layout->addWidget(buttons);
    // The box never grows past the usable area of its parent's screen, or of its own screen
    // without a parent.
    if (const QScreen* screen = parent ? parent->screen() : QDialog::screen())
        setMaximumSize(screen->availableGeometry().size());
    // Keyboard input starts on Cancel rather than in the command view.
    FCancel->setFocus();
}

QString TRunQuestionBox::ShownCommand() const
{
    return FCommand->CommandLine();
}
