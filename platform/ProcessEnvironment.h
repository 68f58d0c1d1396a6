#pragma once
// The environment cmdform was started with, read from the process (TEnvironment::OfProcess is
// defined here too, beside the other reader of environ).

#include <optional>
#include <string>

/// A variable of the process environment; only read, so it is safe while other threads read too.
std::optional<std::string> GetEnvironmentVariable(const std::string& name);
