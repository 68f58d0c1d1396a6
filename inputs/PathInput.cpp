#include "inputs/PathInput.h"

#include "core/HomeFolder.h"
#include "inputs/BrowseButton.h"
#include "inputs/EditForPath.h"
#include "inputs/ElidedText.h"

#include <QBoxLayout>
#include <QStyle>

namespace {

TEditForPath* WithHome(TEditForPath* edit, const std::string& home)
{
    edit->SetHomeFolder(QString::fromLocal8Bit(home));
    return edit;
}

} // namespace

TPathInput::TPathInput(QWidget* owner, const TStringList& fields, TFileChooser* chooser, std::string home)
    : TEditInput(owner, fields, WithHome(CreateControl<TEditForPath>(owner), home)),
      FBrowse(new TBrowseButton(FEdit, chooser, owner)), FHome(std::move(home))
{
    FBrowse->SetHomeFolder(QString::fromLocal8Bit(FHome));
    FBrowse->hide();
}

void TPathInput::SetupControls()
{
    TEditInput::SetupControls();
    FBrowse->SetCaption(WithoutMnemonics(QString::fromLocal8Bit(FArgs[1])));
    // As high as the field, square but for its arrow; the field ends 5 pixels before it.
    const int side = FEdit->sizeHint().height();
    FBrowse->setFixedSize(side + FBrowse->style()->pixelMetric(QStyle::PM_MenuButtonIndicator, nullptr, FBrowse), side);
    Row()->addWidget(FBrowse, 0, Qt::AlignTop);
    FBrowse->show();
}

// The command is started without a shell, so nothing else would replace the "~" a user typed.
std::string TPathInput::ToString()
{
    return WithHomeFolder(TEditInput::ToString(), FHome);
}

TRunValue TPathInput::RunValue()
{
    TRunValue value = TEditInput::RunValue();
    if (value.Source == TRunValue::TSource::Given)
        value.Home = FHome;
    return value;
}
