#include "inputs/PathInput.h"

#include "core/HomeFolder.h"
#include "inputs/EditForPath.h"

namespace {

TEditForPath* WithHome(TEditForPath* edit, const std::string& home)
{
    edit->SetHomeFolder(QString::fromLocal8Bit(home));
    return edit;
}

} // namespace

TPathInput::TPathInput(QWidget* owner, const TStringList& fields, std::string home)
    : TEditInput(owner, fields, WithHome(CreateControl<TEditForPath>(owner), home)), FHome(std::move(home))
{
}

// The command is started without a shell, so nothing else would replace the "~" a user typed.
std::string TPathInput::ToString()
{
    return WithHomeFolder(TEditInput::ToString(), FHome);
}
