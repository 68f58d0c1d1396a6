#pragma once
// What the starts of a program share: the exec's arrays, the descriptors a child must not keep,
// and the report of a failed exec over a close-on-exec pipe.

#include <string>
#include <vector>

/// Pointers to the strings, then a null pointer, as execve takes them; valid while strings lives.
std::vector<char*> NullTerminated(const std::vector<std::string>& strings);

/// The highest descriptor number a process may hold, for closing them one by one.
int HighestDescriptor();

/// Marks every descriptor from 3 on close-on-exec. Async-signal-safe: called between fork and exec.
void CloseOtherDescriptorsOnExec(int highestDescriptor);

/// Writes errno to the pipe and ends the child with 127. Async-signal-safe.
[[noreturn]] void ReportExecFailure(int errorPipe);

/// The exec's outcome read from the pipe's read end: 0 when it succeeded (the pipe closed on
/// exec without a word), otherwise the errno the child wrote.
int ReadExecError(int fd);
