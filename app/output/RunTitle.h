#pragma once
// How a run is named: in an output window's title, so that windows of several runs can be told
// apart in the task bar, and in the notice of its end; and how long it ran, as both show it.

#include <QString>

#include <string>

/// "ffmpeg holiday.mp4": the program of command (its file name) and fileName, the first
/// parameter's file name when there is one, cut to about 80 characters; with number > 0 the run's
/// number follows, "ffmpeg holiday.mp4 (2)".
QString RunName(const std::string& command, const QString& fileName = {}, int number = 0);
/// "ffmpeg holiday.mp4 — cmdform", RunName's text as a window title shows it, as written.
QString RunTitle(const std::string& command, const QString& fileName = {}, int number = 0);
/// "2.0 s" under a minute, "2 min 3 s" from one on.
QString RunDuration(qint64 ms);
