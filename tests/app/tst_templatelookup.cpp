// Templates by name: which file a bare name opens, and what --list shows.

#include "app/TemplateLookup.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Makes the folders above the file first. On failure, QVERIFY returns only from this helper.
void Write(const QString& path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("echo <Is|Text|>\n");
}

} // namespace

class TestTemplateLookup : public QObject {
    Q_OBJECT

    QTemporaryDir Dir;
    // The current folder from before initTestCase moved into here, restored by cleanupTestCase.
    QString Previous;

    // Serves the data folders the lookup reads: the user's from XDG_DATA_HOME, then local before
    // system from the colon-separated XDG_DATA_DIRS. Any other name is unset.
    TVariableLookup Variables() const
    {
        return [this](const std::string& name) -> std::optional<std::string> {
            if (name == "XDG_DATA_HOME")
                return Dir.filePath("user").toStdString();
            if (name == "XDG_DATA_DIRS")
                return (Dir.filePath("local") + ":" + Dir.filePath("system")).toStdString();
            if (name == "HOME")
                return Dir.path().toStdString();
            return std::nullopt;
        };
    }

    // The found path relative to Dir with its leading slash cut, or - when nothing is found.
    QString Found(const QString& argument) const
    {
        const std::optional<std::string> path = FindTemplateByName(argument.toStdString(), Variables());
        return path ? QString::fromStdString(*path).mid(Dir.path().size() + 1) : QString("-");
    }

private slots:
    void initTestCase()
    {
        // grep exists both for the user and locally, and notes exists for the user without an
        // extension and in system with one; the user's copy wins in both cases.
        Write(Dir.filePath("user/cmdform/templates/grep.cmdform"));
        Write(Dir.filePath("user/cmdform/templates/notes"));
        Write(Dir.filePath("local/cmdform/templates/grep.cmdform"));
        Write(Dir.filePath("system/cmdform/templates/find.cmdform"));
        Write(Dir.filePath("system/cmdform/templates/notes.cmdform"));
        Write(Dir.filePath("here/tar"));
        // A folder with a template's name, which both lookup and list must pass over.
        QDir().mkpath(Dir.filePath("user/cmdform/templates/folder.cmdform"));
        Previous = QDir::currentPath();
        // here holds a file named tar, so the bare name tar opens that file and is not looked up.
        QDir::setCurrent(Dir.filePath("here"));
    }

    void cleanupTestCase() { QDir::setCurrent(Previous); }

    void lookup_data()
    {
        QTest::addColumn<QString>("argument");
        QTest::addColumn<QString>("found");
        QTest::newRow("the user's folder first") << "grep" << "user/cmdform/templates/grep.cmdform";
        QTest::newRow("the full file name") << "grep.cmdform" << "user/cmdform/templates/grep.cmdform";
        QTest::newRow("a system folder") << "find" << "system/cmdform/templates/find.cmdform";
        QTest::newRow("the name as it is before the extension") << "notes" << "user/cmdform/templates/notes";
        QTest::newRow("a file of the current folder wins") << "tar" << "-";
        QTest::newRow("a path is never looked up") << "./grep" << "-";
        QTest::newRow("a folder is no template") << "folder" << "-";
        QTest::newRow("nothing of that name") << "none" << "-";
        QTest::newRow("dots") << ".." << "-";
    }

    void lookup()
    {
        QFETCH(QString, argument);
        QFETCH(QString, found);
        QCOMPARE(Found(argument), found);
    }

    void list()
    {
        QStringList listed;
        // Each name appears once, from the first folder that has it, in folder order: user, then
        // local, then system.
        for (const TNamedTemplate& found : ListTemplates(Variables()))
            listed << QString::fromStdString(found.Name) + " "
                          + QString::fromStdString(found.Path).mid(Dir.path().size() + 1);
        QCOMPARE(listed, (QStringList{"grep user/cmdform/templates/grep.cmdform", "notes user/cmdform/templates/notes",
                                      "find system/cmdform/templates/find.cmdform"}));
    }
};

QTEST_GUILESS_MAIN(TestTemplateLookup)
#include "tst_templatelookup.moc"
