#pragma once
// ExplainDefinitionError, ExplainUnclosedDefinition: what a definition's failure means for that
// definition and what it should look like, and where in it the fault lies.

#include <string>

class TStringList;

/// The text that follows a failure's own, and the fault's place: a field and the bytes into it,
/// or (Field -1) the bytes from the definition's "<".
struct TDefinitionHint {
    std::string Text; ///< empty: nothing to add
    int Field = -1;
    size_t Offset = 0;
};

/// Why the definition with these fields failed with cause: the kind field it could not read, a
/// back-reference to no earlier definition (definitionsBefore of them came first), too few
/// fields for its kind. written: the definition as written, from its "<".
TDefinitionHint ExplainDefinitionError(const std::string& cause, const TStringList& fields, int definitionsBefore,
                                       const std::string& written);

/// Why a definition that the line ends in is not closed: definition is its text from the "<" to
/// the end of the line, column where its "<" stands. A double quote that opens a stretch the
/// line never closes is the fault, when there is one.
TDefinitionHint ExplainUnclosedDefinition(const std::string& definition, int column);
