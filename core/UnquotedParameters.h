#pragma once
// UnquotedParameterWarnings: where a template line puts a parameter outside its double quotes,
// so that a file name with a blank would become several arguments; for --check.

#include "core/Scanner.h"
#include "core/TemplateError.h"

#include <optional>
#include <string>
#include <vector>

/// One warning, with the definition it is about (none for the literal text).
struct TPlacedWarning {
    std::optional<TDefinitionPlace> Place;
    std::string Text;
};

/// Reads the template line as written, before any %NAME% is expanded: a parameter reference
/// ("%1%", "%1:name%", "%CMDFORM_DIR%", …) in the literal text outside the template's double
/// quotes, or in the value of a definition that stands outside them (a field's initial text, a
/// menu's, radio button's or check box's value, or a back-reference to one), is split at its
/// blanks. "%1*%" quotes its names itself, except in a field's text, which arrives as typed.
/// A line that does not scan gives the warnings found before the fault.
std::vector<TPlacedWarning> UnquotedParameterWarnings(const std::string& line, TLeadByteRule rule);
