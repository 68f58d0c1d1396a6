#include "core/AbstractStringFactory.h"

#include "core/CommandJoin.h"

void TStringizable::JoinTo(TCommandJoin& command)
{
    command.AppendValue(ToString());
}

std::string TAbstractStringFactory::MakeString()
{
    TCommandJoin command;
    for (TStringizable* piece : FStringizables)
        piece->JoinTo(command);
    return command.Text();
}
