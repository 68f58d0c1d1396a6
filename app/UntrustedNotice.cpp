#include "app/UntrustedNotice.h"

#include "app/CommandLineView.h"
#include "app/VisibleText.h"

#include <QBoxLayout>
#include <QLabel>
#include <QScrollBar>
#include <QTextDocument>

#include <algorithm>

namespace {

// A longer line scrolls inside the band, so the rows keep their room.
constexpr int kMostLines = 4;
constexpr int kMargin = 6;

// The height the view needs to show text wrapped at width, at most kMostLines lines.
int WrappedHeight(const TCommandLineView& view, int width)
{
    QTextDocument probe;
    probe.setDefaultFont(view.font());
    probe.setDocumentMargin(view.document()->documentMargin());
    probe.setDefaultTextOption(view.document()->defaultTextOption());
    probe.setPlainText(view.toPlainText());
    probe.setTextWidth(width);
    const int margins = 2 * int(view.document()->documentMargin()) + 2 * view.frameWidth();
    const int most = kMostLines * view.fontMetrics().lineSpacing() + margins;
    return std::min(int(probe.size().height()) + 2 * view.frameWidth(), most);
}

} // namespace

TUntrustedNotice::TUntrustedNotice(const QString& templateLine, int width, QWidget* parent)
    : QFrame(parent), FLine(new TCommandLineView(VisibleText(templateLine), this))
{
    setFrameShape(QFrame::StyledPanel);
    auto* heading = new QLabel(QStringLiteral("Not one of your templates: check what it runs."), this);
    heading->setWordWrap(true);
    FLine->setAccessibleName(QStringLiteral("The template's command line"));
    FLine->setFocusPolicy(Qt::ClickFocus);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    layout->setSpacing(2);
    layout->addWidget(heading);
    layout->addWidget(FLine);
    const int textWidth = width - 2 * kMargin - 2 * frameWidth() - FLine->verticalScrollBar()->sizeHint().width();
    FLine->setFixedHeight(WrappedHeight(*FLine, textWidth));
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

QString TUntrustedNotice::ShownLine() const
{
    return FLine->CommandLine();
}
