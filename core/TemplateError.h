#pragma once
// ETemplateError and EInputError: failures that belong to a template, with where they lie; the one
// place where their texts are put together.

#include "core/Exceptions.h"

#include <optional>
#include <string>

/// A definition of a template line: its number (from 1, back-references counted, as a
/// back-reference names it), its text as written from "<" on, and its caption (field 1). Texts
/// are kept cut to a line's length, as they are shown; FieldCount counts the kind field.
struct TDefinitionPlace {
    int Number = 0;
    std::string Text;
    std::string Kind;
    std::string Caption;
    int FieldCount = 0;
};

/// text when it is at most limit characters long, else its first limit - 1 characters and "…".
/// Characters are UTF-8 sequences; a byte that belongs to none counts as one. Reads no further
/// than the cut.
std::string CutForMessage(const std::string& text, size_t limit = 60);

/// "definition N <TEXT>".
std::string DefinitionName(const TDefinitionPlace& place);

/// "FILE: definition N <TEXT>: what", each part only when known (an empty file is not).
std::string TemplateMessage(const std::string& file, const std::optional<TDefinitionPlace>& place,
                            const std::string& what);

/// A template line that cannot be turned into a dialog. The cause is the text of the failure
/// itself; the message adds the file and the definition once they are known.
class ETemplateError : public Exception {
public:
    explicit ETemplateError(std::string cause, std::optional<TDefinitionPlace> place = std::nullopt);

    /// Names the file the line came from; the message then starts with it.
    void SetFile(const std::string& file);

    const std::string& Cause() const { return FCause; }
    const std::optional<TDefinitionPlace>& Place() const { return FPlace; }

private:
    std::string FCause;
    std::optional<TDefinitionPlace> FPlace;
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
