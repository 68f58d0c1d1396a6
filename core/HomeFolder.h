#pragma once
// WithHomeFolder: a path field's "~" shorthand replaced by the home folder, as a shell would do
// before the program sees it; cmdform starts programs without a shell, so it does this itself.

#include <string>

/// "~" and a path that starts with "~/" with home in place of the "~" (home's trailing slashes
/// left off, so "~/x" never gives "//x"); any other path, and every path when home is empty, is
/// returned unchanged. "~user/" forms are not replaced.
std::string WithHomeFolder(const std::string& path, const std::string& home);
