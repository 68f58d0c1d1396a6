#pragma once
// The test process's own standard output or error sent elsewhere while a body runs: to read what
// cmdform wrote there, or to make its writing fail.

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>
#include <QtGlobal>

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

/// Runs body with the descriptor stream (STDOUT_FILENO or STDERR_FILENO) on target, which it
/// takes and closes, then gives the stream back what it had.
template <typename TBody> void WithStreamOn(int stream, int target, TBody body)
{
    std::FILE* file = stream == STDOUT_FILENO ? stdout : stderr;
    std::fflush(file);
    const int saved = ::dup(stream);
    ::dup2(target, stream);
    ::close(target);
    body();
    std::fflush(file);
    ::dup2(saved, stream);
    ::close(saved);
}

/// The bytes body writes to the stream.
template <typename TBody> QByteArray CaptureStream(int stream, TBody body)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("captured");
    const int file = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (file < 0)
        qFatal("cannot open a file to capture a stream in");
    WithStreamOn(stream, file, body);
    QFile written(path);
    if (!written.open(QIODevice::ReadOnly))
        qFatal("cannot read the captured stream");
    return written.readAll();
}

/// Standard output written while body runs; the test log's own notes, which go there too, are
/// kept out of it.
template <typename TBody> QByteArray CaptureStandardOutput(TBody body)
{
    const QtMessageHandler logger = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    QByteArray written = CaptureStream(STDOUT_FILENO, body);
    qInstallMessageHandler(logger);
    return written;
}

/// Standard error written while body runs.
template <typename TBody> QByteArray CaptureStandardError(TBody body)
{
    return CaptureStream(STDERR_FILENO, body);
}
