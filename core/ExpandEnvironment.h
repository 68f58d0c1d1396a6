#pragma once
// ExpandEnvironment: replaces %NAME% references to defined environment variables by their values.

#include "core/MarkedText.h"

#include <functional>
#include <optional>
#include <string>

using TVariableLookup = std::function<std::optional<std::string>(const std::string& name)>;

/// A variable's value, and whether it is data: the parameters cmdform publishes are; variables
/// the user set are the user's own, and a template may use them to carry its syntax.
struct TVariableValue {
    std::string Text;
    bool IsData = false;
    /// A list of parameters that cmdform quoted itself ("1*"): its double quotes are that quoting,
    /// read by the argument rule, while every other byte is data.
    bool QuotesAreSyntax = false;
};
using TMarkedLookup = std::function<std::optional<TVariableValue>(const std::string& name)>;

/// A "%" that a later "%" closes names a variable. A defined variable replaces the whole
/// reference; otherwise only the first "%" is copied and the scan goes on right after it, so the
/// closing "%" may open the next reference. Values are inserted as they are, never expanded again,
/// and the bytes of a data value are marked (its quotes not, when they are its syntax).
TMarkedText ExpandMarked(const std::string& text, const TMarkedLookup& lookup);

/// The same expansion with every value taken as the template's own text.
std::string ExpandEnvironment(const std::string& text, const TVariableLookup& lookup);
