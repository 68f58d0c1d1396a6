#pragma once
// Between a path field's text and the file chooser: where the chooser opens for the text, and
// what the field shows of the path chosen.

#include "platform/FileChooser.h"

#include <QString>

/// Where the chooser opens for a field holding text. A relative path is taken from currentDir,
/// and "~/" from home (a "~" is a plain name while home is empty). An existing folder, or a text
/// ending in "/", opens in folder mode, inside it; anything else in file mode, in the path's
/// folder with its name selected, or offered to be kept when the file does not exist. A folder
/// that does not exist gives way to the nearest one that does.
TFileChoice ChoiceForPath(const QString& text, const QString& currentDir, const QString& home);

/// The same place, for picking the other kind of entry: a file inside a folder, or the folder
/// that holds a file.
TFileChoice OtherKindOf(TFileChoice choice);

/// What the field shows of chosen, an absolute path: relative to currentDir when the field held
/// a relative path, under "~/" when it held one and chosen lies in home, otherwise chosen itself.
QString FieldTextFor(const QString& chosen, const QString& previousText, const QString& currentDir,
                     const QString& home);
