#pragma once
// PrintedByShell: what a POSIX shell makes of a line, each word printed as "[WORD]\n" by its
// printf, so that a test compares it with the words the line was meant to give.

#include <QByteArray>
#include <QByteArrayList>
#include <QProcess>
#include <QTemporaryFile>

/// The words one gets after `printf '[%s]\n'` (a line written for a shell: `printf '[%s]\n' "$@"`
/// with the words of line as "$@"), read from a script file so that every byte of line reaches
/// sh as it is.
inline QByteArray PrintedByShell(const QByteArray& line)
{
    QTemporaryFile script;
    if (!script.open())
        return "cannot write the script";
    script.write("set -- " + line + "\nprintf '[%s]\\n' \"$@\"\n");
    script.flush();
    QProcess sh;
    sh.start("/bin/sh", {script.fileName()});
    sh.waitForFinished(10000);
    return sh.readAllStandardOutput() + sh.readAllStandardError();
}

/// The same output made directly from the words.
inline QByteArray Bracketed(const QByteArrayList& words)
{
    QByteArray text;
    for (const QByteArray& word : words)
        text += "[" + word + "]\n";
    return text;
}
