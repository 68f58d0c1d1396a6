#pragma once
// The title of an output window: what runs there, so that windows of several runs can be told
// apart in the task bar.

#include <QString>

#include <string>

/// "ffmpeg holiday.mp4 — cmdform": the program of command (its file name) and fileName, the
/// first parameter's file name when there is one; with number > 0 the run's number follows,
/// "ffmpeg holiday.mp4 (2) — cmdform". What names the run is cut to about 80 characters.
QString RunTitle(const std::string& command, const QString& fileName = {}, int number = 0);
