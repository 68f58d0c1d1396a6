#pragma once
// TFileChooser: asks the user for a file or a folder through the desktop's file chooser.

#include <QString>

#include <optional>

class QWidget;

/// Where the chooser opens and what it lets the user pick.
struct TFileChoice {
    enum TMode {
        /// An existing file, or a new name typed in, as for "Save as".
        File,
        /// An existing folder.
        Folder,
    };
    TMode Mode = File;
    /// Absolute; the folder whose entries the chooser shows first.
    QString Directory;
    /// A name in Directory to select or to offer for editing; empty for none.
    QString FileName;
    QString Title;
};

class TFileChooser {
public:
    virtual ~TFileChooser() = default;
    /// The absolute path the user chose, or nothing when the chooser was cancelled. Returns once
    /// the chooser is closed; parent is the window it belongs to.
    virtual std::optional<QString> Choose(const TFileChoice& choice, QWidget* parent) = 0;
};
