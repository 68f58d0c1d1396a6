#include "platform/ProcessEnvironment.h"

#include "core/Environment.h"

#include <cstdlib>

extern char** environ;

std::unique_ptr<TEnvironment> TEnvironment::OfProcess(std::vector<std::string> parameters, std::string templatePath)
{
    std::vector<std::string> inherited;
    for (char** entry = environ; entry && *entry; ++entry)
        inherited.emplace_back(*entry);
    return std::make_unique<TEnvironment>(std::move(inherited), std::move(parameters), std::move(templatePath));
}

std::optional<std::string> GetEnvironmentVariable(const std::string& name)
{
    if (name.empty() || name.find('=') != std::string::npos)
        return std::nullopt;
    const char* value = std::getenv(name.c_str());
    if (!value)
        return std::nullopt;
    return std::string(value);
}
