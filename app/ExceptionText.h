#pragma once
// DescribeException: the text the user is shown for a caught exception, the same whether it
// stopped the dialog from opening or stopped OK.

#include <exception>
#include <string>

/// What the user is told of an error: the message, and for a template error the definition with
/// a caret under the fault (two lines), to be shown only where the caret lines up: a terminal, a
/// box in a fixed-width font. Stands in for its message where a plain text is taken.
struct TErrorText {
    TErrorText(std::string message, std::string pointer = std::string())
        : Message(std::move(message)), Pointer(std::move(pointer))
    {
    }
    TErrorText(const char* message) : Message(message) {}
    operator const std::string&() const { return Message; }

    std::string Message;
    std::string Pointer;
};

/// DescribeException's text, with the pointer of a template error.
TErrorText DescribeError(const std::exception& error);

/// An Exception's message whole (what() would end it at a NUL byte inside), "Out of memory" for
/// a failed allocation, what() for any other.
std::string DescribeException(const std::exception& error);
