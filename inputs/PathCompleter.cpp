#include "inputs/PathCompleter.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QPointer>

namespace {

// One model serves every path field of the program: each model reads the file system in a thread
// of its own, and a dialog may hold thousands of path fields.
QFileSystemModel* SharedFileSystemModel()
{
    static QPointer<QFileSystemModel> model;
    if (!model) {
        model = new QFileSystemModel(QCoreApplication::instance());
        // The model reads no directory at all until it has a root path, even an empty one.
        model->setRootPath(QString());
        model->setFilter(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    }
    return model;
}

// rest under folder, one "/" between them.
QString Joined(const QString& folder, const QString& rest)
{
    return folder.endsWith('/') ? folder + rest : folder + '/' + rest;
}

bool HasDotComponent(const QString& path)
{
    for (const QStringView component : QStringView(path).split(u'/')) {
        if (component == u"." || component == u"..")
            return true;
    }
    return false;
}

} // namespace

TPathCompleter::TPathCompleter(const QString& home, QObject* parent)
    : QCompleter(parent), FModel(SharedFileSystemModel()), FHome(home)
{
    while (FHome.size() > 1 && FHome.endsWith('/'))
        FHome.chop(1);
    setModel(FModel);
    setCompletionMode(QCompleter::PopupCompletion);
    setCaseSensitivity(Qt::CaseSensitive);
    connect(FModel, &QFileSystemModel::directoryLoaded, this, &TPathCompleter::OfferLoadedDirectory);
}

// The completer offers the entries of a directory that arrived late by itself only for
// absolute paths as typed; one typed otherwise is offered here.
void TPathCompleter::OfferLoadedDirectory(const QString& directory)
{
    if (FRealBase == FShownBase || !widget() || !widget()->hasFocus() || popup()->isVisible())
        return;
    if ((FRealBase + completionPrefix().mid(FShownBase.size())).startsWith(directory))
        complete();
}

QStringList TPathCompleter::splitPath(const QString& path) const
{
    // The folder as written, up to the last "/", and the name being typed after it.
    FShownBase = path.left(path.lastIndexOf('/') + 1);
    FRealBase = RealFolder(FShownBase);
    const QString absolute = FRealBase + path.mid(FShownBase.size());
    FetchDirectoryOf(absolute);
    return QCompleter::splitPath(absolute);
}

// The absolute folder that written names, ending in "/". The model holds no "." and ".." entries:
// a folder written with them is read as the system reads it, symbolic links followed, which only
// a folder that exists can be; its entries are then offered under the folder as written.
QString TPathCompleter::RealFolder(const QString& written) const
{
    QString folder;
    if (!FHome.isEmpty() && written.startsWith(QLatin1String("~/")))
        folder = Joined(FHome, written.mid(2));
    else if (QDir::isAbsolutePath(written))
        folder = written;
    else
        folder = Joined(QDir::currentPath(), written);
    if (HasDotComponent(folder)) {
        const QString canonical = QFileInfo(folder).canonicalFilePath();
        folder = canonical.isEmpty() ? QDir::cleanPath(folder) : canonical;
    }
    return Joined(folder, QString());
}

QString TPathCompleter::pathFromIndex(const QModelIndex& index) const
{
    QString path = QCompleter::pathFromIndex(index);
    if (!FRealBase.isEmpty() && path.startsWith(FRealBase))
        return FShownBase + path.mid(FRealBase.size());
    return path;
}

// The model reads a directory only when asked, in the background; the completer then offers
// its entries as soon as they arrive.
void TPathCompleter::FetchDirectoryOf(const QString& absolutePath) const
{
    if (absolutePath.isEmpty())
        return;
    const QModelIndex directory = FModel->index(QFileInfo(absolutePath).path());
    if (directory.isValid() && FModel->canFetchMore(directory))
        FModel->fetchMore(directory);
}
