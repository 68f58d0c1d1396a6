#pragma once
// EnvironmentWith: an environment for what a test starts, made beside the process environment
// rather than in it, since setenv while one of Qt's threads calls getenv can crash.

#include "core/Environment.h"
#include "platform/ProcessEnvironment.h"

#include <memory>
#include <string>
#include <vector>

/// The process environment with entries ("NAME=value") in front, hiding any of the same name, and
/// parameters published over it.
inline std::unique_ptr<TEnvironment> EnvironmentWith(std::vector<std::string> entries,
                                                     std::vector<std::string> parameters = {})
{
    for (std::string& entry : TLinuxProcessEnvironment().Entries())
        entries.push_back(std::move(entry));
    return std::make_unique<TEnvironment>(std::move(entries), std::move(parameters));
}
