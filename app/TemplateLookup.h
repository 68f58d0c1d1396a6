#pragma once
// Templates by name: `cmdform grep` opens grep.cmdform from the folders of templates, and
// `cmdform --list` shows what those folders hold.

#include "core/ExpandEnvironment.h"

#include <optional>
#include <string>
#include <vector>

/// The template that argument names when it is a bare name (no "/") and no file of the current
/// folder: NAME or NAME.cmdform in the first of TemplateFolders that holds one. None otherwise,
/// at the cost of a stat when argument names a file here.
std::optional<std::string> FindTemplateByName(const std::string& argument, const TVariableLookup& variables);

/// A template found in the folders: the name that opens it, and its path.
struct TNamedTemplate {
    std::string Name;
    std::string Path;
};

/// Every template of TemplateFolders that FindTemplateByName would open, by name; a name in an
/// earlier folder hides the same name in a later one.
std::vector<TNamedTemplate> ListTemplates(const TVariableLookup& variables);
