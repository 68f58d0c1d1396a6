/*
 * Reads the process's own variables through getenv and environ, and builds a TEnvironment from
 * every entry, with the parameters, template path and folder handed to ProcessEnvironment.
 */
#include "platform/ProcessEnvironment.h"

#include "core/Environment.h"

#include <cstdlib>
#include <unistd.h> // environ

std::optional<std::string> TLinuxProcessEnvironment::GetEnvironmentVariable(const std::string& name) const
{
    // An empty name, or one holding "=", can name no variable, so it gives nothing without asking
    // getenv.
    if (name.empty() || name.find('=') != std::string::npos)
        return std::nullopt;
    const char* value = std::getenv(name.c_str());
    if (!value)
        return std::nullopt;
    return std::string(value);
}

std::vector<std::string> TLinuxProcessEnvironment::Entries() const
{
    std::vector<std::string> entries;
    // environ may be null when the process has no variables; the list is then empty.
    for (char** entry = environ; entry && *entry; ++entry)
        entries.emplace_back(*entry);
    return entries;
}

std::unique_ptr<TEnvironment> ProcessEnvironment(const TProcessEnvironment& process,
                                                 std::vector<std::string> parameters, std::string templatePath,
                                                 std::string currentFolder)
{
    return std::make_unique<TEnvironment>(process.Entries(), std::move(parameters), std::move(templatePath),
                                          std::move(currentFolder));
}
