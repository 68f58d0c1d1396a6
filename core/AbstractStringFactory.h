#pragma once
// The command string: an ordered list of pieces whose texts, joined in order, make the command line.

#include "core/TemplateError.h"

#include <list>
#include <map>
#include <string>

class TCommandJoin;

/// A piece of the command string that yields its text on demand.
class TStringizable {
public:
    virtual std::string ToString() = 0;
    /// Adds the piece to the command line; by default its text, as a value.
    virtual void JoinTo(TCommandJoin& command);

protected:
    ~TStringizable() = default; // pieces are owned and destroyed as their concrete types
};

/// Holds the pieces in template order and joins their texts. The list does not own its
/// entries, and one piece may stand in it several times.
class TAbstractStringFactory {
public:
    virtual ~TAbstractStringFactory() = default;
    /// The texts of all pieces, read now, joined without separators, so that every value's bytes
    /// arrive as they are and its double quotes never open or close a stretch (TCommandJoin). An
    /// Exception a piece throws comes out as an EInputError naming the piece's definition when
    /// it has one.
    virtual std::string MakeString();

    /// The definition that created piece, or none for literal text.
    const TDefinitionPlace* PlaceOf(const TStringizable* piece) const;

protected:
    /// Records the definition that created piece; a later place for the same piece (a
    /// back-reference) does not replace it.
    void SetPlace(const TStringizable* piece, const TDefinitionPlace& place) { FPlaces.emplace(piece, place); }

    std::list<TStringizable*> FStringizables;

private:
    std::map<const TStringizable*, TDefinitionPlace> FPlaces;
};
