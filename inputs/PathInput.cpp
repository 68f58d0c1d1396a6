#include "inputs/PathInput.h"

#include "inputs/BrowseButton.h"
#include "inputs/EditForPath.h"
#include "inputs/ElidedText.h"

#include <QBoxLayout>

TPathInput::TPathInput(QWidget* owner, const TStringList& fields, TFileChooser* chooser)
    : TEditInput(owner, fields, CreateControl<TEditForPath>(owner)), FBrowse(new TBrowseButton(FEdit, chooser, owner))
{
    FBrowse->hide();
}

void TPathInput::SetupControls()
{
    TEditInput::SetupControls();
    FBrowse->SetCaption(WithoutMnemonics(QString::fromLocal8Bit(FArgs[1])));
    // Square, as high as the field; the field ends 5 pixels before it.
    const int side = FEdit->sizeHint().height();
    FBrowse->setFixedSize(side, side);
    Row()->addWidget(FBrowse, 0, Qt::AlignTop);
    FBrowse->show();
}
