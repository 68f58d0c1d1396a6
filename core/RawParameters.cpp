/*
 * Finds a reference to a published parameter that was not given and still stands in the command,
 * and words the warnings OK shows for one.
 */
#include "core/RawParameters.h"

#include "core/TemplateWarnings.h"
#include "core/Translation.h"

std::optional<std::string> RawParameterReference(const std::string& line, const std::string& command,
                                                 const std::function<bool(const std::string& name)>& isGiven)
{
    // Read as the expansion reads: a "%" that a later "%" closes.
    size_t pos = 0;
    while ((pos = line.find('%', pos)) != std::string::npos) {
        const size_t close = line.find('%', pos + 1);
        if (close == std::string::npos)
            break;
        const std::string name = line.substr(pos + 1, close - pos - 1);
        if (ParameterOfName(name) && !isGiven(name)) {
            std::string reference = line.substr(pos, close + 1 - pos);
            if (command.find(reference) != std::string::npos)
                return reference;
        }
        // The closing "%" may open the next pair. In "50%%1%" the pair at 2 names "", and the next
        // pair, from 3, names "1".
        pos = close;
    }
    return std::nullopt;
}

std::string RawParameterWarning(const std::string& reference)
{
    // The "%1" here is the placeholder that WithArguments fills with the reference.
    return WithArguments(TranslatedText("RawParameters",
                                        "This template expects a file; it was opened without one.\n"
                                        "%1 would reach the command as written. Open the template with the file "
                                        "(cmdform TEMPLATE FILE), or put the file's name in its place."),
                         {reference});
}

std::string EachRawParameterWarning(const std::string& reference)
{
    // This text is built by joining, not by WithArguments, so the "%1%" and "%1:dir%" in it are
    // shown as written.
    return "With --each every run gets one file, as %1%.\n" + reference
           + " would reach each command as written. Write the template for one file (%1%, %1:dir%, …), "
             "or open it without --each.";
}
