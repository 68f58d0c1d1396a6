#pragma once
// TPathCompleter: offers the file system's entries for absolute paths, paths relative to the
// current directory and paths under the home folder written "~/", in a popup list.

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
    void FetchDirectoryOf(const QString& absolutePath) const;
    void OfferLoadedDirectory(const QString& directory);

    QFileSystemModel* FModel;
    QString FHome;
    // The file-system model completes absolute paths only: a relative path is completed with the
    // current directory in front (FRealBase), and "~/" with the home folder's path; what is
    // offered has that base put back to the text the user wrote (FShownBase: "" or "~/").
    mutable QString FRealBase;
    mutable QString FShownBase;
};
