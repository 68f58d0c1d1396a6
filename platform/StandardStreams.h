#pragma once
// PrepareStandardStreams: cmdform's own standard streams made safe to use, first thing in main;
// WriteToStandardOutput: a write whose failure is told.

#include <optional>
#include <string>

/// Opens /dev/null on each of descriptors 0, 1 and 2 that is closed, so that no file, socket or
/// pipe cmdform opens later takes a standard stream's number (and its writes, or a started
/// program's). Ignores SIGPIPE, so that writing to a closed pipe fails as an error instead of
/// ending cmdform; started programs get the default action back (ResetSignals).
void PrepareStandardStreams();

/// Writes text whole to standard output, after anything stdio holds for it; the system's reason
/// when it could not ("No space left on device", "Broken pipe").
std::optional<std::string> WriteToStandardOutput(const std::string& text);
