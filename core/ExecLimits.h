#pragma once
// The room exec gives a new program for its arguments and environment, and the check that a
// command line leaves room for an environment at all.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

struct TExecLimits {
    size_t Total;  // every argument and environment string, with its NUL and its pointer
    size_t String; // one string, with its NUL
};

/// What the path and the arguments take of limits.Total, as exec counts them.
size_t CommandLineSize(const std::string& path, const std::vector<std::string>& arguments);

/// Why exec would refuse the path and the arguments whatever the environment, naming the size
/// and the limit; nothing when they fit.
std::optional<std::string> OversizedCommandLine(const std::string& path, const std::vector<std::string>& arguments,
                                                const TExecLimits& limits);
