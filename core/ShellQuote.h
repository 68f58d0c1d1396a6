#pragma once
// ShellQuote, ShellCommandLine: an argument vector written for a POSIX shell, so that pasted into
// one it runs the same program with the same arguments, byte for byte.

#include <string>
#include <vector>

/// word as one word of a POSIX shell: as it is when every byte is safe, else in single quotes
/// (a "'" inside written '\''); the empty word is ''.
std::string ShellQuote(const std::string& word);

/// Each of words quoted (ShellQuote), joined by blanks.
std::string ShellWords(const std::vector<std::string>& words);

/// The command line split as the launcher splits it (the program, then its arguments), written
/// for a POSIX shell; empty when it names no program.
std::string ShellCommandLine(const std::string& command);
