#pragma once
// CurrentFolder: the process's current folder, which relative template and parameter paths are
// taken from.

#include <string>

/// The current folder's absolute path, or empty when it is gone (removed while cmdform runs in
/// it) or cannot be named.
std::string CurrentFolder();
