#pragma once
// The byte-order marks a text editor may put at the start of a template file.

#include <string>

/// text without the UTF-8 byte-order mark it starts with, if any: the mark is no part of the
/// command. Throws ETemplateError, naming fileName, when text starts with a UTF-16 mark: such a
/// file holds a NUL in every ASCII character and would be read as an empty or cut-off line.
std::string WithoutByteOrderMark(std::string text, const std::string& fileName);
