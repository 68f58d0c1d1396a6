#pragma once
// The text of a file of remembered values: one line per item, every byte of a value remembered
// exactly.

#include "core/RememberedValues.h"

#include <string>

/// Lines of "keyword field [field]", fields separated by one blank. A field's bytes are written
/// as they are, except the backslash, the blank and control characters, which are written "\xHH";
/// bytes above 127 (UTF-8, a local encoding or none) stay as they are.
std::string WriteRememberedFile(const TRememberedTemplate& remembered);

/// Reads what WriteRememberedFile wrote. Throws Exception naming the line for anything else.
TRememberedTemplate ReadRememberedFile(const std::string& text);
