#pragma once
// DescribeException: the text the user is shown for a caught exception, the same whether it
// stopped the dialog from opening or stopped OK.

#include <exception>
#include <string>

/// An Exception's message whole (what() would end it at a NUL byte inside), "Out of memory" for
/// a failed allocation, what() for any other.
std::string DescribeException(const std::exception& error);
