#pragma once
// WriteTemplateFile: the one way a test writes a template file.

#include <QDir>
#include <QFile>
#include <QString>

/// Writes content, byte for byte, to the file name in folder and returns the file's path. A test
/// that cannot write its own scratch folder cannot go on, so a failure ends it.
inline QString WriteTemplateFile(const QString& folder, const QByteArray& content, const QString& name = "t.cmdform")
{
    QFile file(QDir(folder).filePath(name));
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size() || !file.flush())
        qFatal("cannot write %s", qPrintable(file.fileName()));
    return file.fileName();
}
