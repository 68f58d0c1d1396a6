#include "inputs/LabelSeparator.h"

#include "inputs/Accessibility.h"
#include "inputs/ByteText.h"
#include "inputs/ElidedText.h"

#include <QBoxLayout>
#include <QFrame>
#include <QLabel>

TLabelSeparator::TLabelSeparator(QWidget* owner, const TStringList& fields)
    : TStringizableInput(owner, fields), FBevel(CreateControl<QFrame>(owner)),
      FLabel(CreateControl<TElidedLabel>(owner))
{
}

void TLabelSeparator::SetupControls()
{
    if (FArgs[1] == "-") {
        // A screen reader would call the etched line a frame, which to it is a window.
        SetAccessibleRole(FBevel, QAccessible::Separator);
        FBevel->setFrameStyle(QFrame::HLine | QFrame::Sunken);
        FBevel->setFixedHeight(2);
        Row()->addWidget(FBevel, 1, Qt::AlignTop);
        FBevel->show();
        return;
    }
    // A caption without a field to jump to still follows the "&" convention: "&x" shows x
    // underlined, "&&" shows &.
    FLabel->setText(ShownText(FArgs[1], Locale()));
    FLabel->SetUnderlinesLetter(true);
    // Read out as shown: with no field to name, the label's own name would keep the "&".
    FLabel->setAccessibleName(WithoutMnemonics(FLabel->text()));
    Row()->addWidget(FLabel, 1, Qt::AlignTop);
    FLabel->show();
}
