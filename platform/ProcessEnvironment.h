#pragma once
// TProcessEnvironment: the variables cmdform was started with; TLinuxProcessEnvironment reads the
// process's own. ProcessEnvironment publishes the parameters over them.

#include <memory>
#include <optional>
#include <string>
#include <vector>

class TEnvironment;

class TProcessEnvironment {
public:
    virtual ~TProcessEnvironment() = default;
    /// A variable, or nothing when it is not set or the name cannot be one.
    virtual std::optional<std::string> GetEnvironmentVariable(const std::string& name) const = 0;
    /// Every "NAME=value" entry, in the process's order.
    virtual std::vector<std::string> Entries() const = 0;
};

/// Only reads environ, so it is safe while other threads read it too.
class TLinuxProcessEnvironment : public TProcessEnvironment {
public:
    std::optional<std::string> GetEnvironmentVariable(const std::string& name) const override;
    std::vector<std::string> Entries() const override;
};

/// The variables of process as they are now, with the parameters and the template's absolute path
/// (empty: none) published over them; relative parameters are taken from currentFolder (empty:
/// unknown).
std::unique_ptr<TEnvironment> ProcessEnvironment(const TProcessEnvironment& process,
                                                 std::vector<std::string> parameters = {},
                                                 std::string templatePath = {}, std::string currentFolder = {});
