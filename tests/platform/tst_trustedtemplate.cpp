// The trust rule on real files: executable templates and those in the folders where templates are
// put on purpose are trusted, whatever path names them; "..", links and neighbouring folders
// neither lead in nor out.

#include "TemplateFile.h"

#include "platform/TrustedTemplate.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

class TestTrustedTemplate : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> FScratch;
    // Restored in cleanup, because init changes into the scratch folder so that the rows' relative
    // paths resolve there.
    QString FWasCurrent;

    QString Path(const QString& relative) const { return FScratch->filePath(relative); }

    // The scratch folder as a home: the user's template folder at its usual place, the
    // configuration folder reached through a link (as dotfiles often are), a system data folder.
    TVariableLookup Variables() const
    {
        // The strings are copied into the lambda, so the returned lookup stays valid after this
        // call returns.
        const std::string home = Path("home").toStdString();
        const std::string config = Path("home/.config").toStdString();
        const std::string system = Path("system").toStdString();
        return [=](const std::string& name) -> std::optional<std::string> {
            if (name == "HOME")
                return home;
            // XDG_CONFIG_HOME names the link rather than its target, so trust has to hold through
            // the link.
            if (name == "XDG_CONFIG_HOME")
                return config;
            if (name == "XDG_DATA_DIRS")
                return system;
            return std::nullopt;
        };
    }

private slots:
    void init()
    {
        FScratch = std::make_unique<QTemporaryDir>();
        QVERIFY(FScratch->isValid());
        // templates-old shares the template folder's name start, photo lies below it, and
        // Downloads lies outside every trusted folder.
        for (const char* folder :
             {"Downloads", "home/.local/share/cmdform/templates/photo", "home/.local/share/cmdform/templates-old",
              "dotfiles/config/cmdform", "system/cmdform/examples"})
            QVERIFY(QDir().mkpath(Path(folder)));
        // home/.config links to dotfiles/config, so the configuration folder can be named by two
        // different paths.
        QVERIFY(QFile::link(Path("dotfiles/config"), Path("home/.config")));
        FWasCurrent = QDir::currentPath();
        QVERIFY(QDir::setCurrent(FScratch->path()));
    }

    void cleanup()
    {
        QDir::setCurrent(FWasCurrent);
        // The old current folder is restored before the scratch folder is deleted, so the process
        // is not left inside a removed folder.
        FScratch.reset();
    }

    void trust_data()
    {
        QTest::addColumn<QString>("file");   // where the template lies, in the scratch folder
        QTest::addColumn<QString>("opened"); // the path it is opened by, from the scratch folder
        QTest::addColumn<bool>("executable");
        QTest::addColumn<bool>("trusted");

        const QString download = "Downloads/t.cmdform";
        const QString mine = "home/.local/share/cmdform/templates/t.cmdform";
        QTest::newRow("downloaded") << download << download << false << false;
        QTest::newRow("downloaded, made executable") << download << download << true << true;
        QTest::newRow("in the user's template folder") << mine << mine << false << true;
        // %SCRATCH% is replaced in trust() with the scratch path, which is known only at run time.
        QTest::newRow("by its absolute path") << mine << "%SCRATCH%/" + mine << false << true;
        QTest::newRow("below the user's template folder")
            << "home/.local/share/cmdform/templates/photo/t.cmdform"
            << "home/.local/share/cmdform/templates/photo/t.cmdform" << false << true;
        // A ".." that stays inside the template folder still resolves to a trusted file.
        QTest::newRow("through .. within the template folder")
            << mine << "home/.local/share/cmdform/templates/photo/../t.cmdform" << false << true;
        QTest::newRow("in the configuration folder, reached through a link")
            << "dotfiles/config/cmdform/t.cmdform" << "home/.config/cmdform/t.cmdform" << false << true;
        QTest::newRow("in the configuration folder, by its real path")
            << "dotfiles/config/cmdform/t.cmdform" << "dotfiles/config/cmdform/t.cmdform" << false << true;
        QTest::newRow("in a system data folder")
            << "system/cmdform/examples/t.cmdform" << "system/cmdform/examples/t.cmdform" << false << true;
        // A match on the path text alone would treat templates-old as the template folder; trust
        // requires a whole folder name to match.
        QTest::newRow("beside the template folder, sharing its name's start")
            << "home/.local/share/cmdform/templates-old/t.cmdform"
            << "home/.local/share/cmdform/templates-old/t.cmdform" << false << false;
        // There are enough ".." steps to climb out of the template folder and down into Downloads.
        QTest::newRow("out of the template folder through ..")
            << download << "home/.local/share/cmdform/templates/../../../../../Downloads/t.cmdform" << false << false;
        // With an empty file column nothing is written, so the opened path names a missing file,
        // which is not trusted.
        QTest::newRow("missing file") << QString() << download << false << false;
    }

    void trust()
    {
        QFETCH(QString, file);
        QFETCH(QString, opened);
        QFETCH(bool, executable);
        QFETCH(bool, trusted);

        if (!file.isEmpty()) {
            // The template is written into the folder of its scratch path under the row's file
            // name; written is the resulting path.
            const QString written =
                WriteTemplateFile(QFileInfo(Path(file)).path(), "record <Is|&Word|x>", QFileInfo(file).fileName());
            if (executable)
                QVERIFY(QFile::setPermissions(written, QFile::permissions(written) | QFile::ExeOwner | QFile::ExeUser));
        }
        opened.replace("%SCRATCH%", FScratch->path());
        QCOMPARE(TemplateIsTrusted(opened.toStdString(), Variables()), trusted);
    }
};

QTEST_GUILESS_MAIN(TestTrustedTemplate)
#include "tst_trustedtemplate.moc"
