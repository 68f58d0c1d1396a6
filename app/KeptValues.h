#pragma once
// The user's kept values from the command line's side: the memory a dialog gets, and forgetting.

#include "app/CommandLine.h"
#include "core/ExpandEnvironment.h"

#include <functional>
#include <memory>
#include <string>

class TValueMemory;

/// The memory for the template, kept in the user's state folder, when line.Remember or the
/// settings file asks for it; none otherwise, and none for a check, which never runs OK.
std::unique_ptr<TValueMemory> UserValueMemory(const TCommandLine& line, const TVariableLookup& variables,
                                              const std::function<void(const std::string&)>& warn);

/// --forget and --forget-all: 0 when done, 1 when a file could not be removed (reported).
int ForgetKeptValues(const TCommandLine& line, const TVariableLookup& variables,
                     const std::function<void(const std::string&)>& report);
