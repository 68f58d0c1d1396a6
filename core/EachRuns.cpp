/*
 * Holds the parameters of an --each invocation, with one environment whose parameters are emptied,
 * shared by every run. Each run's environment adds only that run's parameter. Commands expands the
 * line once per run through EachRunCommand, looking names up in that run's environment.
 */
#include "core/EachRuns.h"

#include <algorithm>

TEachRuns::TEachRuns(std::vector<std::string> parameters, const TEnvironment& environment)
    : FParameters(std::move(parameters)), FShared(environment.WithParameters({}))
{
}

TEnvironment TEachRuns::Environment(size_t index) const
{
    // at() throws std::out_of_range for an index past the last run.
    return FShared.WithParameters({FParameters.at(index)});
}

std::vector<std::string> TEachRuns::Commands(const std::string& line, TLeadByteRule rule,
                                             const std::vector<TRunValue>& values) const
{
    std::vector<std::string> commands;
    commands.reserve(FParameters.size());
    for (size_t i = 0; i < FParameters.size(); ++i) {
        const TEnvironment environment = Environment(i);
        commands.push_back(EachRunCommand(
            line, rule, [&environment](const std::string& name) { return environment.Lookup(name); }, values));
    }
    return commands;
}

std::vector<std::string> FirstRunArguments(const std::vector<std::string>& args)
{
    // Keeps at most the first two arguments; a shorter list is returned whole.
    return {args.begin(), args.begin() + static_cast<std::ptrdiff_t>(std::min<size_t>(args.size(), 2))};
}
