#pragma once
// How a value is written into a file of the desktop's key-file format (desktop entries, service
// menus, file-manager actions): string values escaped, lists joined, and the quoting of an
// argument of an Exec line.

#include <string>
#include <vector>

/// value as a string value: "\" doubled, line breaks, tabs and returns written as escapes, a
/// leading blank as "\s", so that a reader of the format gets value back.
std::string DesktopStringValue(const std::string& value);

/// items as a list value: each escaped as a string value, ";" in one written "\;", each followed
/// by ";".
std::string DesktopListValue(const std::vector<std::string>& items);

/// argument as one argument of an Exec line: as it is when it holds no reserved character, else
/// in double quotes with '"', '`', '$' and '\' escaped by a backslash; "%" always doubled. The
/// result is still to be escaped as a string value (DesktopStringValue) when written.
std::string DesktopExecArgument(const std::string& argument);
