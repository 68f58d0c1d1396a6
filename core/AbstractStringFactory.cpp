/*
 * Joins the pieces, in list order, into one command line through a TCommandJoin, and turns a
 * piece's failure into an input error pointing at the definition that made it.
 */
#include "core/AbstractStringFactory.h"

#include "core/CommandJoin.h"

void TStringizable::JoinTo(TCommandJoin& command)
{
    command.AppendValue(ToString());
}

std::string TAbstractStringFactory::MakeString()
{
    TCommandJoin command;
    for (TStringizable* piece : FStringizables) {
        try {
            piece->JoinTo(command);
        } catch (const Exception& e) {
            const TDefinitionPlace* place = PlaceOf(piece);
            // A piece with no recorded place rethrows its exception unchanged.
            if (!place)
                throw;
            throw EInputError(e.Message(), *place);
        }
    }
    return command.Text();
}

const TDefinitionPlace* TAbstractStringFactory::PlaceOf(const TStringizable* piece) const
{
    const auto found = FPlaces.find(piece);
    return found == FPlaces.end() ? nullptr : &found->second;
}
