#pragma once
// TEnvironment: the variables a template sees and a started program inherits: cmdform's own
// environment as it was at start, with the parameters published over it.

#include "core/ExpandEnvironment.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

class TEnvironment {
public:
    /// inherited: "NAME=value" entries, as environ holds them (the first of a name counts);
    /// parameters: what "1", "2", … stand for. Nothing is written to the process environment,
    /// which other threads may be reading.
    TEnvironment(std::vector<std::string> inherited, std::vector<std::string> parameters);
    /// The process environment as it is now, with the given parameters. Reading environ is the
    /// operating system's part: platform/ProcessEnvironment.cpp defines this, not the core.
    static std::unique_ptr<TEnvironment> OfProcess(std::vector<std::string> parameters = {});

    /// "k" is parameter k and "k*" every parameter from k on, each quoted with any double quote
    /// inside doubled and followed by one blank (k in plain decimal, 1 to the last parameter);
    /// any other name is an inherited variable. Names are case-sensitive.
    std::optional<std::string> Variable(const std::string& name) const;
    /// Variable's value, marked as data when the name is one this environment publishes: a
    /// parameter is whatever the caller handed over (a file name from a file manager), never
    /// template syntax, while inherited variables are the user's own.
    std::optional<TVariableValue> Lookup(const std::string& name) const;

    /// The "NAME=value" entries for a started program: every inherited variable that no parameter
    /// replaces, then the published ones. Published variables are left out while the entries
    /// would take more than budget bytes (each counted with its NUL and its pointer, as exec
    /// counts it): first the starred ones other than "1*", longest first, then "1*", then the
    /// plain ones from the last. A published entry longer than stringLimit, NUL included, is
    /// always left out. Only the entries given out are ever built.
    std::vector<std::string> Block(size_t budget, size_t stringLimit) const;

private:
    struct TPublished {
        size_t Index; // 0 for parameter 1
        bool Starred;
    };
    std::optional<TPublished> PublishedName(const std::string& name) const;
    std::string Entry(const TPublished& variable) const;
    std::string StarredValue(size_t from) const;
    std::optional<std::string> PublishedValue(const std::string& name) const;

    std::vector<std::string> FInherited;
    std::unordered_map<std::string, size_t> FInheritedIndex; // name -> entry in FInherited
    std::vector<std::string> FParameters;
    std::vector<size_t> FStarredSizes; // size of the value of "k*", for k from 1
};
