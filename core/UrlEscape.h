#pragma once
// EscapeUrl: a URL as a person writes it (blanks, quotes, accented letters) in the form a URL
// parser and a browser accept, without changing what it points to.

#include <string>

/// Every byte that a URL may not hold bare (controls, blanks, bytes 0x80-0xFF, "\"<>\\^`{|}", and
/// a "%" that starts no escape) as "%XX" with capital hex digits. Letters, digits, "-._~", the
/// delimiters ":/?#[]@!$&'()*+,;=" and an existing "%xx" escape stay as they are, so a URL that
/// is already encoded comes back unchanged.
std::string EscapeUrl(const std::string& text);
