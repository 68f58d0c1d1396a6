#pragma once
// RawParameterReference: a parameter the template refers to but was not given, left as written in
// the command line that OK would run (the template was opened without its files).

#include <functional>
#include <optional>
#include <string>

/// The first reference in line, as written, to a parameter ("%1%", "%1*%", "%2:dir%", "%1:path%",
/// … as cmdform publishes them) that isGiven denies and that command still holds as written.
/// A reference to a parameter that was given is expanded, so a "%1%" left in the command can
/// only be one that was not; any other "%…%" text is never taken for one.
std::optional<std::string> RawParameterReference(const std::string& line, const std::string& command,
                                                 const std::function<bool(const std::string& name)>& isGiven);

/// The warning shown at OK for such a reference.
std::string RawParameterWarning(const std::string& reference);
/// What OK says of such a reference with --each, where every run has its one parameter alone.
std::string EachRawParameterWarning(const std::string& reference);
