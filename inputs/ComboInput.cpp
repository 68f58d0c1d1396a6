#include "inputs/ComboInput.h"

#include "inputs/Accessibility.h"
#include "inputs/ElidedText.h"
#include "inputs/LabelFieldRow.h"

#include <QComboBox>
#include <QCompleter>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

#include <QAbstractItemView>
#include <QScreen>
#include <QScrollBar>
#include <QStyleOptionComboBox>

#include <algorithm>
#include <limits>

namespace {

// Characters of the current entry that the box asks room for; the row gives it more when it has.
constexpr int kShownCharacters = 6;

// The box keeps the width of its row, whatever its entries hold; its open list is as wide as the
// widest entry, the screen permitting. The widths are measured only when the list opens, as a
// list may hold a great many entries. A pick-only box cuts a long entry short with "…" and shows
// it whole as its tooltip; an editable one shows it in its text field, which scrolls.
class TComboBox : public QComboBox {
public:
    explicit TComboBox(QWidget* parent) : QComboBox(parent)
    {
        // Before anything changes: a change tells screen readers, which fixes the box's interface.
        NameAfterCaption(this);
        connect(this, &QComboBox::currentIndexChanged, this, [this] { ShowFullTextAsTip(); });
    }

    // Not through setSizeAdjustPolicy(), which builds the open list's window for every box at once
    // and leaves a timer running for each: with thousands of boxes, loading took twice as long.
    QSize sizeHint() const override
    {
        QStyleOptionComboBox option;
        initStyleOption(&option);
        // The height as QComboBox reckons it, so that rows keep their height.
        const QSize text(fontMetrics().horizontalAdvance(QString(kShownCharacters, u'x')),
                         std::max(fontMetrics().height(), 14) + 2);
        return style()->sizeFromContents(QStyle::CT_ComboBox, &option, text, this);
    }
    QSize minimumSizeHint() const override { return sizeHint(); }

    void showPopup() override
    {
        view()->setMinimumWidth(std::min(ListWidth(), screen()->availableGeometry().width()));
        QComboBox::showPopup();
    }

protected:
    // The box, not its line edit, has the focus and gets the keys; it hands them to the line edit
    // directly, past any event filter there. A line edit takes an Enter for itself when it only
    // accepts a completion shown inline (the selected rest of "links" after a typed "lin"), and
    // the dialog's OK would need a second Enter. Here Enter takes the completed text and goes on
    // to OK, as it does without a completion.
    void keyPressEvent(QKeyEvent* event) override
    {
        if (IsPlainEnter(event) && InlineCompletionShown())
            lineEdit()->setText(completer()->currentCompletion());
        QComboBox::keyPressEvent(event);
    }

    void initStyleOption(QStyleOptionComboBox* option) const override
    {
        QComboBox::initStyleOption(option);
        if (isEditable())
            return;
        const QRect field = style()->subControlRect(QStyle::CC_ComboBox, option, QStyle::SC_ComboBoxEditField, this);
        option->currentText = option->fontMetrics.elidedText(option->currentText, Qt::ElideRight, field.width());
    }

    void resizeEvent(QResizeEvent* event) override
    {
        QComboBox::resizeEvent(event);
        ShowFullTextAsTip();
    }

private:
    static bool IsPlainEnter(const QKeyEvent* key)
    {
        return (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
               && (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    }

    // Qt's own test for a completion that Enter accepts.
    bool InlineCompletionShown() const
    {
        const QLineEdit* edit = lineEdit();
        const QCompleter* completion = completer();
        return edit && completion && completion->completionMode() == QCompleter::InlineCompletion
               && !completion->currentCompletion().isEmpty() && edit->hasSelectedText()
               && edit->selectionEnd() == edit->text().size();
    }

    void ShowFullTextAsTip()
    {
        QStyleOptionComboBox option;
        initStyleOption(&option);
        const QString tip = option.currentText != currentText() ? currentText() : QString();
        if (toolTip() != tip)
            setToolTip(tip);
    }

    int ListWidth() const
    {
        const QFontMetrics metrics(view()->font());
        int widest = 0;
        for (int i = 0; i < count(); ++i)
            widest = std::max(widest, metrics.horizontalAdvance(itemText(i)));
        // Room for the item's margins, the view's frame and a scroll bar.
        const int margins = 2 * style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view()) + 8;
        return widest + margins + 2 * view()->frameWidth() + view()->verticalScrollBar()->sizeHint().width();
    }
};

} // namespace

TComboInput::TComboInput(QWidget* owner, const TStringList& fields) : TComboInput(owner, fields, true) {}

TComboInput::TComboInput(QWidget* owner, const TStringList& fields, bool editable)
    : TStringizableInput(owner, fields), FComboBox(CreateControl<TComboBox>(owner)),
      FLabel(CreateControl<TElidedLabel>(owner)), FEditable(editable)
{
}

std::string TComboInput::ToString()
{
    const QString text = FComboBox->currentText();
    const int index = FComboBox->currentIndex();
    if (index >= 0 && static_cast<size_t>(index) < FEntries.size()
        && FEntries[static_cast<size_t>(index)].Shown() == text)
        return FEntries[static_cast<size_t>(index)].ValueOf(text);
    if (!FRememberedText.Shown().isEmpty() && FRememberedText.Shown() == text)
        return FRememberedText.ValueOf(text);
    return LocaleBytes(text, Locale());
}

TRunValue TComboInput::RunValue()
{
    const std::string value = ToString();
    const auto shown = static_cast<size_t>(FComboBox->currentIndex());
    if (shown < FTemplateEntries && FEntries[shown].Shown() == FComboBox->currentText())
        return TRunValue::Given(2 + static_cast<int>(shown));
    for (size_t i = 0; i < FTemplateEntries; ++i) {
        if (FEntries[i].ValueOf(FEntries[i].Shown()) == value)
            return TRunValue::Given(2 + static_cast<int>(i));
    }
    return TRunValue::Typed(value);
}

QWidget* TComboInput::GetFocusControl()
{
    return FComboBox;
}

void TComboInput::SetupControls()
{
    const std::string caption = FArgs[1];
    FArgs.Delete(0);
    FArgs.Delete(0);
    // The entries are fields 2, 3, …: the first of them is also the initial text.
    for (int i = 0; i < FArgs.Count(); ++i) {
        FEntries.emplace_back(FArgs[i], Locale());
        FComboBox->addItem(FEntries.back().Shown());
    }
    FTemplateEntries = FEntries.size();
    FComboBox->setCurrentIndex(FArgs.Count() > 0 ? 0 : -1);
    // Made editable once filled: an editable box has a list view already, which restarts a timer
    // for every entry added, and Qt's timers cost more the more of them are running.
    if (FEditable)
        MakeEditable();
    SetupLabelAndField(Row(), FLabel, FComboBox, ShownText(caption, Locale()));
    // The text field of an editable box gets the keys, and a screen reader names what it reads.
    if (FComboBox->lineEdit())
        FComboBox->lineEdit()->setAccessibleName(FComboBox->accessibleName());
}

void TComboInput::MakeEditable()
{
    FComboBox->setEditable(true);
    // As in a text field, an entry longer than a line edit's default limit is not cut: the new
    // line edit has cut the current entry already, so it is shown again once the limit is gone.
    FComboBox->lineEdit()->setMaxLength(std::numeric_limits<int>::max());
    if (FComboBox->currentIndex() >= 0)
        FComboBox->setEditText(FComboBox->itemText(FComboBox->currentIndex()));
    // The list is fixed by the template: Enter must not add the typed text to it, and completing
    // from it must not change the case of what the user typed.
    FComboBox->setInsertPolicy(QComboBox::NoInsert);
    FComboBox->completer()->setCaseSensitivity(Qt::CaseSensitive);
}

void TComboInput::ShowRememberedValue(const std::string& value)
{
    if (const int entry = EntryOf(value); entry >= 0) {
        FComboBox->setCurrentIndex(entry);
        if (FEditable)
            FComboBox->setEditText(FComboBox->itemText(entry));
    } else if (FEditable) {
        FRememberedText = TByteText(value, Locale());
        FComboBox->setEditText(FRememberedText.Shown());
    }
}

// Offered again after each Shift+OK: the list offered before gives way, and the box goes on
// showing what it showed.
void TComboInput::OfferHistory(const std::vector<std::string>& values)
{
    const QString text = FComboBox->currentText();
    const std::string value = ToString();
    while (FEntries.size() > FTemplateEntries) {
        FEntries.pop_back();
        FComboBox->removeItem(FComboBox->count() - 1);
    }
    for (const std::string& offered : values) {
        if (EntryOf(offered) >= 0)
            continue;
        FEntries.emplace_back(offered, Locale());
        FComboBox->addItem(FEntries.back().Shown());
    }
    if (const int entry = EntryOf(value); entry >= 0)
        FComboBox->setCurrentIndex(entry);
    FComboBox->setEditText(text);
}

int TComboInput::EntryOf(const std::string& value) const
{
    for (size_t i = 0; i < FEntries.size(); ++i) {
        if (FEntries[i].ValueOf(FEntries[i].Shown()) == value)
            return static_cast<int>(i);
    }
    return -1;
}
