#pragma once
// TPathCompleter: offers the file system's entries for absolute paths, paths relative to the
// current directory and paths under the home folder written "~/", "." and ".." included, in a
// popup list.

#include <QCompleter>

class QFileSystemModel;

class TPathCompleter : public QCompleter {
    Q_OBJECT

public:
    /// home: what a leading "~/" stands for; empty: "~" is a plain name.
    explicit TPathCompleter(const QString& home = QString(), QObject* parent = nullptr);

    QStringList splitPath(const QString& path) const override;
    QString pathFromIndex(const QModelIndex& index) const override;

private:
    QString RealFolder(const QString& written) const;
    void FetchDirectoryOf(const QString& absolutePath) const;
    void OfferLoadedDirectory(const QString& directory);

    QFileSystemModel* FModel;
    QString FHome;
    // The file-system model completes absolute paths without "." and ".." only: the folder the
    // user wrote (FShownBase, up to the last "/") is completed as that absolute folder
    // (FRealBase: the current directory in front of a relative one, the home folder for "~/",
    // "." and ".." read), and what is offered has the folder put back as written.
    mutable QString FRealBase;
    mutable QString FShownBase;
};
