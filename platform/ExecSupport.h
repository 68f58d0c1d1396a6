#pragma once
// What the starts of a program share: the exec's arrays, the standard streams and signals a child
// starts with, the descriptors it must not keep, and the report of a failed exec over a
// close-on-exec pipe.

#include <csignal>
#include <string>
#include <vector>

/// Pointers to the strings, then a null pointer, as execve takes them; valid while strings lives.
std::vector<char*> NullTerminated(const std::vector<std::string>& strings);

/// The highest descriptor number a process may hold, for closing them one by one.
int HighestDescriptor();

/// Marks every descriptor from 3 on close-on-exec. Async-signal-safe: called between fork and exec.
void CloseOtherDescriptorsOnExec(int highestDescriptor);

/// fd moved to a number above 2 (close-on-exec), so that a child can set its standard streams
/// without overwriting it: cmdform started without them hands out those numbers first. -1 stays.
int AboveStandardStreams(int fd);

/// Makes sources[0], [1] and [2] the standard input, output and error; a source of -1 keeps what
/// is there, and /dev/null stands in for a stream that is closed or would close on exec.
/// Async-signal-safe. False, with errno set, when one could not be set.
bool SetStandardStreams(const int (&sources)[3]);

/// Every signal back to its default action and none blocked, as a program started from a shell
/// expects: an ignored SIGPIPE or SIGINT would otherwise survive the exec. The C library's own
/// signals too. Async-signal-safe.
void ResetSignals();

/// Every signal, or none.
sigset_t SignalSet(bool all);
/// Sets the calling thread's signal mask to mask, every signal of it, the C library's own
/// included; the mask before into previous unless it is null. Async-signal-safe.
void SetSignalMask(const sigset_t& mask, sigset_t* previous);

/// Writes errno to the pipe and ends the child with 127. Async-signal-safe.
[[noreturn]] void ReportExecFailure(int errorPipe);

/// The exec's outcome read from the pipe's read end: 0 when it succeeded (the pipe closed on
/// exec without a word), otherwise the errno the child wrote.
int ReadExecError(int fd);
