/*
 * Turns a path field's text into the place where the chooser opens, and turns a chosen absolute
 * path back into text written the way the field wrote it. ChoiceForPath and FieldTextFor both read
 * "~" through IsUnderHome, so a path taken from "~/…" goes back into the field as "~/…".
 */
#include "inputs/BrowsePath.h"

#include <QDir>
#include <QFileInfo>

namespace {

const QString kHomePrefix = QStringLiteral("~/");

bool IsUnderHome(const QString& text, const QString& home)
{
    // Only "~" alone or "~/…" counts; "~user" stays a plain relative name, and so does any "~"
    // while home is empty.
    return !home.isEmpty() && (text == QLatin1String("~") || text.startsWith(kHomePrefix));
}

QString AbsolutePath(const QString& text, const QString& currentDir, const QString& home)
{
    if (IsUnderHome(text, home))
        return QDir::cleanPath(home + text.mid(1));
    return QDir::cleanPath(QDir(currentDir).absoluteFilePath(text));
}

// Up from path to the first folder that exists; the root at the latest.
QString NearestExistingFolder(QString path)
{
    while (!QFileInfo(path).isDir()) {
        const QString parent = QFileInfo(path).path();
        // When the parent is the path itself there is nowhere higher to go, so the loop ends with
        // the root.
        if (parent == path)
            return QDir::rootPath();
        path = parent;
    }
    return path;
}

} // namespace

TFileChoice ChoiceForPath(const QString& text, const QString& currentDir, const QString& home)
{
    TFileChoice choice;
    if (text.isEmpty()) {
        choice.Directory = NearestExistingFolder(QDir::cleanPath(currentDir));
        return choice;
    }
    const QString absolute = AbsolutePath(text, currentDir, home);
    const QFileInfo info(absolute);
    // A trailing slash names a folder, never a file to select in its parent.
    if (info.isDir() || text.endsWith('/')) {
        choice.Mode = TFileChoice::Folder;
        choice.Directory = NearestExistingFolder(absolute);
        return choice;
    }
    choice.Directory = info.path();
    choice.FileName = info.fileName();
    // The named file's folder does not exist either, so its name means nothing in the nearest
    // folder that does and is dropped.
    if (!QFileInfo(choice.Directory).isDir()) {
        choice.Directory = NearestExistingFolder(choice.Directory);
        choice.FileName.clear();
    }
    return choice;
}

TFileChoice OtherKindOf(TFileChoice choice)
{
    choice.Mode = choice.Mode == TFileChoice::Folder ? TFileChoice::File : TFileChoice::Folder;
    choice.FileName.clear();
    return choice;
}

QString FieldTextFor(const QString& chosen, const QString& previousText, const QString& currentDir, const QString& home)
{
    // An empty or absolute previous text takes the chosen path as it is.
    if (previousText.isEmpty() || QDir::isAbsolutePath(previousText))
        return chosen;
    if (IsUnderHome(previousText, home)) {
        const QString folder = QDir::cleanPath(home);
        if (chosen == folder)
            return QStringLiteral("~");
        if (chosen.startsWith(folder + '/'))
            return '~' + chosen.mid(folder.size());
        return chosen;
    }
    return QDir(currentDir).relativeFilePath(chosen);
}
