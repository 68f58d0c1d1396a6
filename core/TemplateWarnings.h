#pragma once
// What a template probably did not mean, read from its definitions and its %NAME% references:
// the texts of the warnings a check gives. None of them stops the dialog.

#include <optional>
#include <string>
#include <vector>

struct TDefinitionPlace;

/// The warnings about one definition itself: text after the kind letter (a "|" forgotten), a
/// menu or radio group whose last entry has no value (picking it fails on OK).
std::vector<std::string> DefinitionWarnings(const TDefinitionPlace& place);

/// For a variable name "N" or "N*" (N from 1, written without leading zeros): N.
std::optional<int> ParameterNumber(const std::string& name);

/// For any name cmdform publishes for a parameter ("N", "N*", "N:dir", "N:name", "N:stem", "N:ext",
/// "N:path"): N.
std::optional<int> ParameterOfName(const std::string& name);

/// The warning for a %NAME% reference to parameter number when only given were given.
std::string ParameterWarning(const std::string& name, int number, int given);

/// With --each every run has its own parameter as "1" and no other: the warning for a %NAME%
/// reference to parameter 2 or later (in any form), which reaches every run's command as written,
/// or to "1*", which holds only the run's own parameter; none for any other name.
std::optional<std::string> EachParameterWarning(const std::string& name);
