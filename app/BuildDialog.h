#pragma once
// What start-up, --check and the tests do alike to make a template's dialog: publish the
// parameters, then build the dialog from the template into a form.

#include <functional>
#include <memory>
#include <string>
#include <vector>

class TEnvironment;
class TMainForm;
class TProcessEnvironment;

/// The variables of process with "1", "2", … standing for the parameters after the template file
/// and "1*", "2*", … for each parameter from that one on, quoted and followed by one blank; a
/// double quote inside a parameter is written as two. The parts of each parameter as a file name
/// and the template's absolute path and folder come with them (core/Environment). args[0] is the
/// template file. The process environment itself is not changed.
std::unique_ptr<TEnvironment> PublishParameters(const std::vector<std::string>& args,
                                                const TProcessEnvironment& process);

/// Creates the form's factory and loads the template named by args[0] (empty when missing),
/// expanding it against the form's environment.
/// echo receives the bytes the scanner rejects; by default they go to standard output.
/// lookedUp, when given, hears every %NAME% the expansion looks up.
void BuildDialog(TMainForm* form, const std::vector<std::string>& args, std::function<void(char)> echo = {},
                 std::function<void(const std::string& name)> lookedUp = {});
