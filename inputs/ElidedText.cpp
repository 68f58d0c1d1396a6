#include "inputs/ElidedText.h"

#include <QPainter>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>

#include <algorithm>

namespace {

const QString kEllipsis = QStringLiteral("\u2026");
// What a group box's frame takes from its width on each side of the title, in the styles we meet.
constexpr int kGroupTitleMargin = 10;

QString ElideToWidth(const QFontMetrics& metrics, const QString& text, int width, int flags)
{
    return metrics.elidedText(text, Qt::ElideRight, std::max(width, 0), flags);
}

// The size a text widget would ask for if its text were only the ellipsis.
QSize WithTextAsEllipsis(const QSize& hint, const QFontMetrics& metrics, const QString& text)
{
    const int textWidth = metrics.size(Qt::TextShowMnemonic, text).width();
    const int width = hint.width() - textWidth + metrics.horizontalAdvance(kEllipsis);
    return QSize(std::min(hint.width(), width), hint.height());
}

// The full text is the tooltip while the widget shows only part of it.
void ShowFullTextAsTip(QWidget* widget, bool elided, const QString& shown)
{
    const QString tip = elided ? shown : QString();
    if (widget->toolTip() != tip)
        widget->setToolTip(tip);
}

// Japanese and Chinese texts mark their Alt+letter in a suffix, "キャンセル(&C)": without the
// mnemonic the whole suffix goes, with the blanks before it.
bool IsMnemonicSuffix(const QString& text, qsizetype i)
{
    return text[i] == u'(' && i + 3 < text.size() && text[i + 1] == u'&' && text[i + 2] != u'&' && text[i + 3] == u')';
}

} // namespace

QString WithoutMnemonics(const QString& text)
{
    QString shown;
    shown.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (IsMnemonicSuffix(text, i)) {
            while (!shown.isEmpty() && shown.back().isSpace())
                shown.chop(1);
            i += 3;
            continue;
        }
        if (text[i] == u'&' && i + 1 < text.size())
            ++i;
        shown += text[i];
    }
    return shown;
}

TElidedLabel::TElidedLabel(QWidget* parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
}

QSize TElidedLabel::minimumSizeHint() const
{
    const QMargins margins = contentsMargins();
    const int width = fontMetrics().horizontalAdvance(kEllipsis) + margins.left() + margins.right() + 2 * margin();
    return QSize(std::min(width, sizeHint().width()), QLabel::minimumSizeHint().height());
}

bool TElidedLabel::IsElided() const
{
    return ElideToWidth(fontMetrics(), text(), contentsRect().width() - 2 * margin(), TextFlags()) != text();
}

// As QLabel shows plain text, but cut to the width it has. The text itself stays whole, so the
// mnemonic that QLabel took from it keeps working.
void TElidedLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    drawFrame(&painter);
    const QRect area = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    const int flags = TextFlags();
    const QString shown = ElideToWidth(fontMetrics(), text(), area.width(), flags);
    style()->drawItemText(&painter, area, QStyle::visualAlignment(layoutDirection(), alignment()) | flags, palette(),
                          isEnabled(), shown, foregroundRole());
}

void TElidedLabel::SetUnderlinesLetter(bool underlines)
{
    FUnderlinesLetter = underlines;
    update();
}

void TElidedLabel::resizeEvent(QResizeEvent* event)
{
    QLabel::resizeEvent(event);
    ShowFullTextAsTip(this, IsElided(), ReadsMnemonic() ? WithoutMnemonics(text()) : text());
}

// Only a caption with a buddy, or told to, reads "&x" as a mnemonic; any other shows the ampersand.
int TElidedLabel::TextFlags() const
{
    if (!ReadsMnemonic())
        return 0;
    if (!style()->styleHint(QStyle::SH_UnderlineShortcut, nullptr, this))
        return Qt::TextShowMnemonic | Qt::TextHideMnemonic;
    return Qt::TextShowMnemonic;
}

template <typename TButton, QStyle::SubElement TContents>
QSize TElidedButton<TButton, TContents>::minimumSizeHint() const
{
    return WithTextAsEllipsis(this->sizeHint(), this->fontMetrics(), this->text());
}

template <typename TButton, QStyle::SubElement TContents> bool TElidedButton<TButton, TContents>::IsElided() const
{
    QStyleOptionButton option;
    initStyleOption(&option);
    return option.text != this->text();
}

// The style draws whatever text the option holds; the button's own text stays whole.
template <typename TButton, QStyle::SubElement TContents>
void TElidedButton<TButton, TContents>::initStyleOption(QStyleOptionButton* option) const
{
    TButton::initStyleOption(option);
    // Some styles reach past the widget's right edge here.
    const QRect area = this->style()->subElementRect(TContents, option, this).intersected(option->rect);
    option->text = ElideToWidth(option->fontMetrics, option->text, area.width(), Qt::TextShowMnemonic);
}

template <typename TButton, QStyle::SubElement TContents>
void TElidedButton<TButton, TContents>::resizeEvent(QResizeEvent* event)
{
    TButton::resizeEvent(event);
    ShowFullTextAsTip(this, IsElided(), WithoutMnemonics(this->text()));
}

template class TElidedButton<QCheckBox, QStyle::SE_CheckBoxContents>;
template class TElidedButton<QRadioButton, QStyle::SE_RadioButtonContents>;

TElidedGroupBox::TElidedGroupBox(QWidget* parent) : QGroupBox(parent) {}

// As high as the title needs, as wide as the buttons need: the title does not count.
QSize TElidedGroupBox::minimumSizeHint() const
{
    const QSize whole = QGroupBox::minimumSizeHint();
    // QWidget's own hint is the layout's, which leaves the title out.
    return QSize(std::min(whole.width(), QWidget::minimumSizeHint().width()), // NOLINT(bugprone-parent-virtual-call)
                 whole.height());
}

bool TElidedGroupBox::IsElided() const
{
    QStyleOptionGroupBox option;
    initStyleOption(&option);
    return option.text != title();
}

void TElidedGroupBox::initStyleOption(QStyleOptionGroupBox* option) const
{
    QGroupBox::initStyleOption(option);
    const int width = option->rect.width() - 2 * kGroupTitleMargin - option->fontMetrics.horizontalAdvance(u' ');
    option->text = ElideToWidth(option->fontMetrics, option->text, width, Qt::TextShowMnemonic);
}

void TElidedGroupBox::resizeEvent(QResizeEvent* event)
{
    QGroupBox::resizeEvent(event);
    ShowFullTextAsTip(this, IsElided(), WithoutMnemonics(title()));
}
