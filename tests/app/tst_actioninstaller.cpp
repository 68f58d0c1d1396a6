// --install-action, --list-actions and --uninstall-action on a home folder of the test's own: the
// files each manager gets, the user's own Thunar actions kept byte for byte, --force, and nothing
// left behind.

#include "app/ActionInstaller.h"
#include "app/Options.h"

#include "KeyFileText.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

namespace {

// The user's own actions, written as Thunar writes them, with a non-ASCII name and an entity.
const QByteArray kUserActions = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                "<actions>\n"
                                "<action>\n"
                                "\t<icon>utilities-terminal</icon>\n"
                                "\t<name>Terminal öffnen &amp; mehr</name>\n"
                                "\t<unique-id>1700000000000000-1</unique-id>\n"
                                "\t<command>exo-open --working-directory %f --launch TerminalEmulator</command>\n"
                                "\t<description></description>\n"
                                "\t<patterns>*</patterns>\n"
                                "\t<startup-notify/>\n"
                                "\t<directories/>\n"
                                "</action>\n"
                                "<action>\n"
                                "\t<name>Second</name>\n"
                                "\t<unique-id>1700000000000001-2</unique-id>\n"
                                "\t<command>true %F</command>\n"
                                "\t<patterns>*.txt</patterns>\n"
                                "\t<text-files/>\n"
                                "</action>\n"
                                "</actions>";

// A home of the test's own, a template in a folder with a blank and a quote, and the answers.
class THome {
public:
    // Every variable the installer looks up points into the temporary folder, and PATH holds only
    // its bin folder, so no file manager installed on the machine is found and nothing outside the
    // folder is touched.
    THome()
    {
        Values["HOME"] = Dir.path();
        Values["XDG_DATA_HOME"] = Dir.filePath("data");
        Values["XDG_CONFIG_HOME"] = Dir.filePath("config");
        Values["XDG_DATA_DIRS"] = Dir.filePath("system");
        Values["PATH"] = Dir.filePath("bin");
        QDir().mkpath(Dir.filePath("My 'own' templates"));
        Template = Dir.filePath("My 'own' templates/pack it.cmdform");
        // The template sits in a folder whose name holds a blank and quotes and has a blank in its
        // own name, so that every written file has to quote or escape the path.
        Write(Template, "tar -czf \"<Ip|&Archive|%1%.tar.gz>\" %1*%\n");
    }

    static void Write(const QString& path, const QByteArray& bytes)
    {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        // QVERIFY returns from this function when the open fails, so the test goes on with the
        // file unwritten and fails at its own checks.
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    static QByteArray Read(const QString& path)
    {
        QFile file(path);
        // A missing file reads as "(missing)", not as empty, so a comparison tells an absent file
        // from an empty one.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
    }

    TVariableLookup Variables() const
    {
        // The lambda copies Values when it is made, so each Run sees the values as they stand at
        // that call.
        return [values = Values](const std::string& name) -> std::optional<std::string> {
            const QString key = QString::fromStdString(name);
            return values.contains(key) ? std::optional(values.value(key).toStdString()) : std::nullopt;
        };
    }

    TActionStreams Streams()
    {
        // Out and Errors are cleared on each call, so after Run they hold only that run's lines;
        // the lambdas keep this, so the THome must outlive the streams.
        Out.clear();
        Errors.clear();
        return {[this](const std::string& line) { Out << QString::fromStdString(line); },
                [this](const std::string& message) { Errors << QString::fromStdString(message); }};
    }

    int Run(const QStringList& arguments)
    {
        std::vector<std::string> words;
        for (const QString& argument : arguments)
            words.push_back(argument.toStdString());
        const TOptions options = ParseOptions(words);
        switch (options.Action) {
        case TOptions::InstallAction:
            return InstallAction(options, Variables(), Streams());
        case TOptions::UninstallAction:
            return UninstallAction(options.Actions.Target, Variables(), Streams());
        case TOptions::ListActions:
            return ListActions(Variables(), Streams());
        // Any other action, a failed parse included, is reported as the parser's error alone, with
        // exit code 2.
        default:
            Errors = QStringList{QString::fromStdString(options.Error)};
            return 2;
        }
    }

    // Every file below the home with its bytes and whether it is executable.
    QMap<QString, QByteArray> Snapshot() const
    {
        QMap<QString, QByteArray> files;
        QDirIterator it(Dir.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            // The "+x" suffix makes a snapshot differ when only a file's executable bit changes,
            // not just its bytes.
            files[path] = Read(path) + (QFileInfo(path).isExecutable() ? "+x" : "");
        }
        return files;
    }

    // The paths are joined with '/' on the values of the lookup, the same strings the installer
    // receives.
    QString Data(const QString& path) const { return Values["XDG_DATA_HOME"] + "/" + path; }
    QString Config(const QString& path) const { return Values["XDG_CONFIG_HOME"] + "/" + path; }

    QTemporaryDir Dir;
    QMap<QString, QString> Values;
    QString Template;
    QStringList Out;
    QStringList Errors;
};

QStringList AllManagers()
{
    // All six managers named at once, so one run writes every kind of file.
    return {"--for", "nautilus,nemo,caja,thunar,dolphin,pcmanfm-qt"};
}

// The unique ids of uca.xml's actions, read with an XML parser.
QStringList ThunarIds(const QByteArray& file)
{
    QStringList ids;
    QXmlStreamReader reader(file);
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement() && reader.name() == QLatin1String("unique-id"))
            ids << reader.readElementText();
    }
    // A parse error replaces the ids with a single "error: " entry, so a comparison of ids fails
    // and shows the parser's message.
    return reader.hasError() ? QStringList{"error: " + reader.errorString()} : ids;
}

} // namespace

class TestActionInstaller : public QObject {
    Q_OBJECT

private slots:
    void installsForEveryManager()
    {
        THome home;
        // The copy comes first, then one line per file; caja and pcmanfm-qt share the one
        // file-manager/actions file, so six managers yield five files plus the copy.
        QCOMPARE(home.Run(QStringList{"-e", "--install-action", home.Template} + AllManagers()), 0);
        const QString copy = home.Data("cmdform/templates/pack it.cmdform");
        // The blank in "pack it" turns into _20 in the stem of the file names.
        const QString stem = "cmdform-pack_20it";
        QCOMPARE(home.Out,
                 (QStringList{copy, home.Data("nautilus/scripts/pack it"),
                              home.Data("nemo/actions/" + stem + ".nemo_action"),
                              home.Data("file-manager/actions/" + stem + ".desktop"), home.Config("Thunar/uca.xml"),
                              home.Data("kio/servicemenus/" + stem + ".desktop")}));
        QCOMPARE(THome::Read(copy), THome::Read(home.Template));
        QVERIFY(QFileInfo(home.Data("nautilus/scripts/pack it")).isExecutable());
        QVERIFY(QFileInfo(home.Data("kio/servicemenus/" + stem + ".desktop")).isExecutable());
        const QByteArray exec = UnescapedValue(ReadKeyFile(
            THome::Read(home.Data("kio/servicemenus/" + stem + ".desktop")))["Desktop Action cmdform"]["Exec"]);
        // The Exec line runs the copy under the data home, not the template where it was found.
        QCOMPARE(DesktopExecWords(exec), (QByteArrayList{"cmdform", "--show-errors", "--", copy.toUtf8()}));
        const QStringList ids = ThunarIds(THome::Read(home.Config("Thunar/uca.xml")));
        QCOMPARE(ids.size(), 1);
        QVERIFY2(ids.first().startsWith("cmdform-pack_20it-"), qPrintable(ids.first()));

        QCOMPARE(home.Run({"--list-actions"}), 0);
        // Six lines, one per manager: the shared file-manager file is listed once for caja and
        // once for pcmanfm-qt.
        QCOMPARE(home.Out.size(), 6);
        QVERIFY2(home.Out.contains("pack it\tthunar\t" + home.Config("Thunar/uca.xml")),
                 qPrintable(home.Out.join('\n')));
        QVERIFY(home.Out.contains("pack it\tcaja\t" + home.Data("file-manager/actions/" + stem + ".desktop")));
        QVERIFY(home.Out.contains("pack it\tpcmanfm-qt\t" + home.Data("file-manager/actions/" + stem + ".desktop")));
    }

    // Thunar's file is the user's: their actions stay byte for byte, before and after.
    void thunarKeepsTheUsersActions()
    {
        THome home;
        const QString uca = home.Config("Thunar/uca.xml");
        THome::Write(uca, kUserActions);
        // A name with < > and & checks that the name is escaped in Thunar's XML, as the check of
        // its name element further down expects.
        QCOMPARE(home.Run({"--install-action", home.Template, "--for", "thunar", "--name", "Pack <it> & go"}), 0);
        // The backup of the user's file is written before uca.xml itself is replaced.
        QCOMPARE(home.Out, (QStringList{home.Data("cmdform/templates/pack it.cmdform"), uca + ".bak", uca}));
        QCOMPARE(THome::Read(uca + ".bak"), kUserActions);
        const QByteArray installed = THome::Read(uca);
        QCOMPARE(ThunarIds(installed).mid(0, 2), (QStringList{"1700000000000000-1", "1700000000000001-2"}));
        QCOMPARE(ThunarIds(installed).size(), 3);
        // The installed file begins with the user's bytes up to their closing tag: the new action
        // is added after them and nothing before is rewritten.
        QVERIFY(installed.startsWith(kUserActions.left(kUserActions.lastIndexOf("</actions>"))));
        QVERIFY(installed.contains("<name>Pack &lt;it&gt; &amp; go</name>"));

        QCOMPARE(home.Run({"--uninstall-action", "Pack <it> & go"}), 0);
        QCOMPARE(home.Out, QStringList{uca});
        // The uninstall gives back the user's bytes exactly; a second one finds nothing of that
        // name and returns 1.
        QCOMPARE(THome::Read(uca), kUserActions);
        QCOMPARE(home.Run({"--uninstall-action", "Pack <it> & go"}), 1);
    }

    void thunarFileThatDoesNotParseIsLeftAlone_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::newRow("not XML") << QByteArray("<actions><action></actions>");
        QTest::newRow("another root") << QByteArray("<?xml version=\"1.0\"?>\n<menu></menu>\n");
        QTest::newRow("not UTF-8") << QByteArray("<actions><action><name>\xff</name></action></actions>");
    }

    void thunarFileThatDoesNotParseIsLeftAlone()
    {
        QFETCH(QByteArray, file);
        THome home;
        THome::Write(home.Config("Thunar/uca.xml"), file);
        const auto before = home.Snapshot();
        // Nautilus alone would succeed, yet nothing is written and nothing printed: the unreadable
        // uca.xml stops the whole install before any file is changed.
        QCOMPARE(home.Run({"--install-action", home.Template, "--for", "nautilus,thunar"}), 1);
        QVERIFY2(home.Errors.value(0).contains("uca.xml"), qPrintable(home.Errors.join('\n')));
        QVERIFY(home.Out.isEmpty());
        QCOMPARE(home.Snapshot(), before);
    }

    // A uca.xml damaged since the install stops the uninstall before anything is removed.
    void uninstallStopsAtADamagedThunarFile()
    {
        THome home;
        QCOMPARE(home.Run({"--install-action", home.Template, "--for", "nautilus,thunar"}), 0);
        // The damage comes after a successful install, so the uninstall has files to remove and
        // must still remove none of them.
        THome::Write(home.Config("Thunar/uca.xml"), "<actions><action>");
        const auto before = home.Snapshot();
        QCOMPARE(home.Run({"--uninstall-action", "pack it"}), 1);
        QVERIFY2(home.Errors.value(0).contains("uca.xml"), qPrintable(home.Errors.join('\n')));
        QCOMPARE(home.Snapshot(), before);
    }

    // Installed and uninstalled again, the home is as it was: with --link nothing is copied.
    void uninstallLeavesNothing()
    {
        THome home;
        const auto before = home.Snapshot();
        // Before is taken ahead of the install, so equality after the uninstall also means that
        // uca.xml, created by the install, is deleted again.
        QCOMPARE(home.Run(QStringList{"--install-action", home.Template, "--link", "--each"} + AllManagers()), 0);
        QVERIFY(home.Snapshot() != before);
        QCOMPARE(home.Run({"--uninstall-action", "pack it"}), 0);
        // Five files are removed, one per kind of file; with --link there is no copy to remove.
        QCOMPARE(home.Out.size(), 5);
        QCOMPARE(home.Snapshot(), before);
    }

    void sameNameNeedsForce()
    {
        THome home;
        QCOMPARE(home.Run({"--install-action", home.Template, "--for", "thunar,dolphin"}), 0);
        const auto installed = home.Snapshot();
        // Installing the same name for another manager is refused while Thunar's file holds an
        // action of that name, and the home stays as it was.
        QCOMPARE(home.Run({"--install-action", home.Template, "--for", "nemo"}), 1);
        QVERIFY2(home.Errors.value(0).contains("--force") && home.Errors.value(0).contains("uca.xml"),
                 qPrintable(home.Errors.join('\n')));
        QCOMPARE(home.Snapshot(), installed);

        // With --force the whole earlier install is replaced: Dolphin's file, not named now, is
        // gone, Thunar keeps a single action, and the -o in the arguments shows up as
        // --show-output in the command.
        QCOMPARE(home.Run({"--install-action", home.Template, "--for", "thunar,nemo", "--force", "-o"}), 0);
        QCOMPARE(ThunarIds(THome::Read(home.Config("Thunar/uca.xml"))).size(), 1);
        QVERIFY(!QFileInfo::exists(home.Data("kio/servicemenus/cmdform-pack_20it.desktop")));
        QVERIFY(THome::Read(home.Config("Thunar/uca.xml")).contains("cmdform --show-output --"));
        QCOMPARE(home.Run({"--list-actions"}), 0);
        QCOMPARE(home.Out.size(), 2);
    }

    // A file of that name that cmdform did not write is the user's.
    void usersOwnFileNeedsForce()
    {
        THome home;
        const QString script = home.Data("nautilus/scripts/pack it");
        THome::Write(script, "#!/bin/sh\necho mine\n");
        // Without --force the user's script at that path is left with its own bytes; with it the
        // file is replaced by one that runs cmdform.
        QCOMPARE(home.Run({"--install-action", home.Template, "--for", "nautilus"}), 1);
        QCOMPARE(THome::Read(script), QByteArray("#!/bin/sh\necho mine\n"));
        QCOMPARE(home.Run({"--install-action", home.Template, "--for", "nautilus", "--force"}), 0);
        QVERIFY(THome::Read(script).contains("exec cmdform"));
    }

    void managersFoundOnPath()
    {
        THome home;
        // Without --for and no manager on PATH the install fails naming --for; an executable
        // called thunar in bin is then enough for Thunar to be chosen.
        QCOMPARE(home.Run({"--install-action", home.Template}), 1);
        QVERIFY2(home.Errors.value(0).contains("--for"), qPrintable(home.Errors.join('\n')));
        THome::Write(home.Dir.filePath("bin/thunar"), "#!/bin/sh\n");
        QFile::setPermissions(home.Dir.filePath("bin/thunar"), QFile::ReadOwner | QFile::ExeOwner);
        QCOMPARE(home.Run({"--install-action", home.Template, "--link"}), 0);
        QCOMPARE(home.Out, QStringList{home.Config("Thunar/uca.xml")});
    }

    void templateAlreadyInATemplatesFolderStays()
    {
        THome home;
        const QString system = home.Values["XDG_DATA_DIRS"] + "/cmdform/templates/grep.cmdform";
        THome::Write(system, "grep <Is|Pattern|>\n");
        // A template already in a templates folder of XDG_DATA_DIRS is used where it is: only
        // Dolphin's file is written, and it names the system path.
        QCOMPARE(home.Run({"--install-action", "grep", "--for", "dolphin"}), 0);
        QCOMPARE(home.Out, QStringList{home.Data("kio/servicemenus/cmdform-grep.desktop")});
        QVERIFY(THome::Read(home.Out.first()).contains(system.toUtf8()));
    }

    void refusals_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("error");
        QTest::newRow("no such template")
            << QStringList{"--install-action", "/no/such.cmdform", "--for", "nemo"} << "cannot find the template";
        QTest::newRow("name with a slash")
            << QStringList{"--install-action", "@", "--name", "a/b", "--for", "nemo"} << "no '/'";
        QTest::newRow("nemo cannot match the pattern")
            << QStringList{"--install-action", "@", "--for", "thunar,nemo", "--files", "IMG_*"} << "IMG_*";
        QTest::newRow("a file too large for a template")
            << QStringList{"--install-action", "@", "--for", "thunar"} << "too large to be a template";
        QTest::newRow("the copy would replace another template")
            << QStringList{"--install-action", "@", "--for", "thunar"} << "--force replaces it";
    }

    void refusals()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, error);
        THome home;
        arguments.replaceInStrings("@", home.Template);
        // Two rows need a file set up first: a template already at the copy's place, or a template
        // made too large.
        if (QTest::currentDataTag() == QByteArray("the copy would replace another template"))
            THome::Write(home.Data("cmdform/templates/pack it.cmdform"), "another\n");
        if (QTest::currentDataTag() == QByteArray("a file too large for a template"))
            QVERIFY(QFile(home.Template).resize(qint64(17) << 20));
        const auto before = home.Snapshot();
        QCOMPARE(home.Run(arguments), 1);
        QVERIFY2(home.Errors.value(0).contains(error), qPrintable(home.Errors.join('\n')));
        // Every refusal leaves the home exactly as it was, bytes and executable bits alike.
        QCOMPARE(home.Snapshot(), before);
    }
};

QTEST_GUILESS_MAIN(TestActionInstaller)
#include "tst_actioninstaller.moc"
