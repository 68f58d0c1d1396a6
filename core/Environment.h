#pragma once
// TEnvironment: the variables a template sees and a started program inherits: cmdform's own
// environment as it was at start, with the parameters, the parts of their file names and the
// template's own path published over it.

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
    /// parameters: what "1", "2", … stand for; templatePath: the template's absolute path, or
    /// empty when there is none to publish; currentFolder: the absolute folder relative
    /// parameters are taken from, empty when unknown. Nothing is written to the process
    /// environment, which other threads may be reading.
    TEnvironment(std::vector<std::string> inherited, std::vector<std::string> parameters, std::string templatePath = {},
                 std::string currentFolder = {});

    /// "k" is parameter k and "k*" every parameter from k on, each quoted with any double quote
    /// inside doubled and followed by one blank (k in plain decimal, 1 to the last parameter);
    /// both replace an inherited variable of their name. "k:dir", "k:name", "k:stem" and "k:ext"
    /// are the parts of parameter k as a file name and "k:path" the parameter as an absolute path
    /// (core/FileNameParts), and CMDFORM_TEMPLATE and
    /// CMDFORM_DIR the template's path and folder; these never hide an inherited variable of their
    /// name. Any other name is an inherited variable. Names are case-sensitive.
    std::optional<std::string> Variable(const std::string& name) const;
    /// The same inherited variables, template and folder with parameters published instead of
    /// this environment's (one run of --each gets its own parameter alone). The inherited
    /// variables are shared, not copied: a run's environment costs its parameters only.
    TEnvironment WithParameters(std::vector<std::string> parameters) const;

    /// Variable's value, marked as data when the name is one this environment publishes: a
    /// parameter is whatever the caller handed over (a file name from a file manager), never
    /// template syntax, while inherited variables are the user's own. The quotes of a starred
    /// value are the quoting this environment wrote, and marked as such.
    std::optional<TVariableValue> Lookup(const std::string& name) const;

    /// The "NAME=value" entries for a started program: every inherited variable that no parameter
    /// replaces, then the published ones. Published variables are left out while the entries
    /// would take more than budget bytes (each counted with its NUL and its pointer, as exec
    /// counts it): first the parts of file names and the absolute paths, from the last
    /// parameter's, then CMDFORM_DIR
    /// and CMDFORM_TEMPLATE, then the starred ones other than "1*", longest first, then "1*",
    /// then the plain ones from the last. A published entry longer than stringLimit, NUL
    /// included, is always left out. Only the entries given out are ever built.
    std::vector<std::string> Block(size_t budget, size_t stringLimit) const;

private:
    enum class TKind { Plain, Starred, Dir, Name, Stem, Ext, Path, Template, TemplateDir };
    struct TPublished {
        TKind Kind;
        size_t Index; // 0 for parameter 1; unused for the template's variables
    };
    std::optional<TPublished> PublishedName(const std::string& name) const;
    bool Inherited(const std::string& name) const { return FInherited->Index.count(name) != 0; }
    std::optional<TPublished> Shadowing(const std::string& name) const;
    std::vector<TPublished> InBlockOrder() const;
    std::vector<size_t> LeaveOutOrder(const std::vector<TPublished>& variables) const;
    std::string NameOf(const TPublished& variable) const;
    size_t ValueSize(const TPublished& variable) const;
    std::string Value(const TPublished& variable) const;
    std::string StarredValue(size_t from) const;

    struct TInherited {
        std::vector<std::string> Entries;
        std::unordered_map<std::string, size_t> Index; // name -> its first entry
    };
    struct TSharing {}; // keeps this constructor apart from the public one for "{}" arguments
    TEnvironment(TSharing, std::shared_ptr<const TInherited> inherited, std::vector<std::string> parameters,
                 std::string templatePath, std::string currentFolder);
    static std::shared_ptr<const TInherited> IndexInherited(std::vector<std::string> entries);

    std::shared_ptr<const TInherited> FInherited;
    std::vector<std::string> FParameters;
    std::vector<size_t> FStarredSizes; // size of the value of "k*", for k from 1
    std::string FTemplatePath;
    std::string FCurrentFolder;
};
