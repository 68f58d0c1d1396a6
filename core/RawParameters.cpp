#include "core/RawParameters.h"

#include "core/TemplateWarnings.h"
#include "core/Translation.h"

#include <array>
#include <string_view>

namespace {

// "N", "N*" or "N:part", the names of parameter N.
bool IsParameterName(std::string_view name)
{
    static constexpr std::array<std::string_view, 5> parts = {":dir", ":name", ":stem", ":ext", ":path"};
    for (std::string_view part : parts) {
        if (name.ends_with(part)) {
            name.remove_suffix(part.size());
            break;
        }
    }
    return ParameterNumber(std::string(name)).has_value();
}

} // namespace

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
        if (IsParameterName(name) && !isGiven(name)) {
            std::string reference = line.substr(pos, close + 1 - pos);
            if (command.find(reference) != std::string::npos)
                return reference;
        }
        pos = close;
    }
    return std::nullopt;
}

std::string RawParameterWarning(const std::string& reference)
{
    return WithArguments(TranslatedText("RawParameters",
                                        "This template expects a file; it was opened without one.\n"
                                        "%1 would reach the command as written. Open the template with the file "
                                        "(cmdform TEMPLATE FILE), or put the file's name in its place."),
                         {reference});
}
