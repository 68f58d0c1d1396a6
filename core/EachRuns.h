#pragma once
// TEachRuns: the runs of --each, one per parameter: the environment each run's template and
// program see (that parameter alone as "1"), and each run's command line.

#include "core/EachRun.h"
#include "core/Environment.h"

#include <cstddef>
#include <string>
#include <vector>

class TEachRuns {
public:
    /// parameters: one run each, in order; environment: the dialog's, whose inherited variables,
    /// template path and folder every run shares (its parameters are not used).
    TEachRuns(std::vector<std::string> parameters, const TEnvironment& environment);

    size_t Count() const { return FParameters.size(); }
    const std::vector<std::string>& Parameters() const { return FParameters; }
    /// What run index's template and program see: its parameter alone as "1", "1*", "1:dir", …
    TEnvironment Environment(size_t index) const;
    /// Every run's command line: line, the template's line as written, scanned by rule, each
    /// new input's value as values says (EachRunCommand).
    std::vector<std::string> Commands(const std::string& line, TLeadByteRule rule,
                                      const std::vector<TRunValue>& values) const;

private:
    std::vector<std::string> FParameters;
    TEnvironment FShared;
};

/// The template file and the first parameter alone: what the dialog of --each is built with.
std::vector<std::string> FirstRunArguments(const std::vector<std::string>& args);
