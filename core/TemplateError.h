#pragma once
// ETemplateError and EInputError: failures that belong to a template, with where they lie; the one
// place where their texts are put together.

#include "core/Exceptions.h"

#include <optional>
#include <string>

/// A definition of a template line: its number (from 1, back-references counted, as a
/// back-reference names it), its text as written from "<" on, and its caption (field 1). Texts
/// are kept cut to a line's length, as they are shown; FieldCount counts the kind field.
/// Columns count characters of the line as written, from 1; 0 when not known.
struct TDefinitionPlace {
    int Number = 0;
    std::string Text;
    std::string Kind;
    std::string Caption;
    int FieldCount = 0;
    int Column = 0;      ///< of its "<"
    int FaultColumn = 0; ///< of what an error or warning is about; 0: the "<"
};

/// The column (from 1) of the byte at pos of line: the characters before it, counted as
/// CutForMessage counts them, plus one.
int ColumnOf(const std::string& line, size_t pos);

/// text when it is at most limit characters long, else its first limit - 1 characters and "…".
/// Characters are UTF-8 sequences; a byte that belongs to none counts as one. Reads no further
/// than the cut.
std::string CutForMessage(const std::string& text, size_t limit = 60);

/// "definition N <TEXT>".
std::string DefinitionName(const TDefinitionPlace& place);

/// "FILE:1:COLUMN: definition N <TEXT>: what", each part only when known (an empty file is
/// not); the column is the fault's, else the definition's. The line is always 1: only the first
/// line of a template is read.
std::string TemplateMessage(const std::string& file, const std::optional<TDefinitionPlace>& place,
                            const std::string& what);
/// "FILE:1:COLUMN: what" for a place in the literal text; "FILE: what" without a column.
std::string LineMessage(const std::string& file, int column, const std::string& what);

/// The definition as written, indented by two blanks, and under it a caret at the fault's
/// column, for a terminal or a box in a fixed-width font. Empty when the column is not known.
std::string DefinitionPointer(const TDefinitionPlace& place);

/// A template line that cannot be turned into a dialog. The cause is the text of the failure
/// itself; the message adds the file and the definition once they are known.
class ETemplateError : public Exception {
public:
    explicit ETemplateError(std::string cause, std::optional<TDefinitionPlace> place = std::nullopt);
    /// hint: what the cause means for this definition and what it should look like; it follows
    /// the cause in the message.
    ETemplateError(std::string cause, TDefinitionPlace place, std::string hint);

    /// Names the file the line came from; the message then starts with it.
    void SetFile(const std::string& file);

    const std::string& Cause() const { return FCause; }
    const std::optional<TDefinitionPlace>& Place() const { return FPlace; }
    const std::string& Hint() const { return FHint; }
    /// The definition with a caret under the fault (DefinitionPointer); empty without a place.
    std::string Pointer() const { return FPlace ? DefinitionPointer(*FPlace) : std::string(); }

private:
    std::string Explained() const { return FHint.empty() ? FCause : FCause + ": " + FHint; }

    std::string FCause;
    std::optional<TDefinitionPlace> FPlace;
    std::string FHint;
};

/// An input that cannot give its value (a menu entry without one). The message names the input
/// by its caption as the dialog shows it, or by its definition when the caption is empty.
class EInputError : public Exception {
public:
    EInputError(std::string cause, TDefinitionPlace place);

    const std::string& Cause() const { return FCause; }
    const TDefinitionPlace& Place() const { return FPlace; }

private:
    std::string FCause;
    TDefinitionPlace FPlace;
};

/// The caption as the dialog shows it: "&x" shows x, "&&" shows "&".
std::string ShownCaption(const std::string& caption);
