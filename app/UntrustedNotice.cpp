#include "app/UntrustedNotice.h"

#include "app/CommandLineView.h"
#include "app/VisibleText.h"
#include "inputs/Accessibility.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QLabel>
#include <QScrollBar>

namespace {

// A longer line scrolls inside the band, so the rows keep their room.
constexpr int kMostLines = 4;
constexpr int kMargin = 6;

} // namespace

TUntrustedNotice::TUntrustedNotice(const QString& templateLine, int width, QWidget* parent)
    : QFrame(parent), FLine(new TCommandLineView(VisibleText(templateLine), this))
{
    setFrameShape(QFrame::StyledPanel);
    auto* heading = new QLabel(
        QCoreApplication::translate("TUntrustedNotice", "Not one of your templates: check what it runs."), this);
    heading->setWordWrap(true);
    FLine->setAccessibleName(QCoreApplication::translate("TUntrustedNotice", "The template's command line"));
    // A group named by its heading: as a plain frame, a screen reader would take it for a window.
    SetAccessibleRole(this, QAccessible::Grouping);
    setAccessibleName(heading->text());
    FLine->setFocusPolicy(Qt::ClickFocus);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    layout->setSpacing(2);
    layout->addWidget(heading);
    layout->addWidget(FLine);
    const int textWidth = width - 2 * kMargin - 2 * frameWidth() - FLine->verticalScrollBar()->sizeHint().width();
    FLine->setFixedHeight(FLine->WrappedHeight(textWidth, kMostLines));
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

QString TUntrustedNotice::ShownLine() const
{
    return FLine->CommandLine();
}
