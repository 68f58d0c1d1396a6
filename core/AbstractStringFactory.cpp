#include "core/AbstractStringFactory.h"

std::string TAbstractStringFactory::MakeString()
{
    std::string result;
    for (TStringizable* piece : FStringizables) {
        try {
            result += piece->ToString();
        } catch (const Exception& e) {
            const TDefinitionPlace* place = PlaceOf(piece);
            if (!place)
                throw;
            throw EInputError(e.Message(), *place);
        }
    }
    return result;
}

const TDefinitionPlace* TAbstractStringFactory::PlaceOf(const TStringizable* piece) const
{
    const auto found = FPlaces.find(piece);
    return found == FPlaces.end() ? nullptr : &found->second;
}
