// The text of each file manager's action, read back as that manager reads it: the command it
// runs must be cmdform, its options and the template, whatever the template's path holds.

#include "core/ActionText.h"
#include "core/DesktopEntryText.h"
#include "core/Exceptions.h"

#include "KeyFileText.h"
#include "LaunchRecord.h"
#include "ShellRun.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Converts the expected command words into the QByteArrayList form that the parsers below return,
// so the two can be compared directly.
QByteArrayList Words(const std::vector<std::string>& words)
{
    QByteArrayList list;
    for (const std::string& word : words)
        list << QByteArray::fromStdString(word);
    return list;
}

// A template whose folder and name hold blanks, both quotes, a backslash and a dollar.
TActionEntry AwkwardEntry()
{
    // Both the name and the path hold double quotes, and the path also holds single quotes, a
    // backslash, blanks and $HOME. Every reader below must give the path back as one unchanged
    // word after --show-errors and --each.
    return {"Pack it \"now\"",
            "/home/u/My 'templates' \"x\"/pa\\ck $HOME.cmdform",
            {"--show-errors", "--each"},
            {},
            {},
            false};
}

// Looks up a key in a group and undoes key-file escaping. A missing group or key gives an empty
// value, which makes the comparisons fail.
QByteArray Value(const QByteArray& text, const QString& group, const QString& key)
{
    return UnescapedValue(ReadKeyFile(text).value(group).value(key));
}

// The words a shell-like parser (GLib's, which Thunar, Nemo and the FileManager-Actions readers
// use, splits as sh does) gives for a command without its field code.
QByteArray ShellSplit(QByteArray command, const QByteArray& fieldCode)
{
    // When the field code is not last, a descriptive string is returned in place of the words, so
    // the comparison fails and shows the command.
    if (!command.endsWith(" " + fieldCode))
        return "no field code at the end: " + command;
    // Removes the blank and the field code: for "%F" that is 3 bytes.
    command.chop(fieldCode.size() + 1);
    return PrintedByShell(command);
}

// A desktop entry that desktop-file-validate knows (an application) with the given Exec value,
// for the quoting of the line.
bool ValidExec(const QByteArray& execValue, QByteArray& complaint)
{
    QTemporaryDir dir;
    QFile file(dir.filePath("check.desktop"));
    // The file lives in a temporary directory that is removed when the function returns.
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write("[Desktop Entry]\nType=Application\nName=check\nExec=" + execValue + "\n");
    file.close();
    QProcess validate;
    validate.start("desktop-file-validate", {file.fileName()});
    validate.waitForFinished(20000);
    complaint = validate.readAllStandardOutput() + validate.readAllStandardError();
    // Passes only on a normal exit with code 0 and no output at all, so any warning printed by the
    // validator also counts as a failure.
    return validate.exitStatus() == QProcess::NormalExit && validate.exitCode() == 0 && complaint.isEmpty();
}

} // namespace

// Reads each generated action text back the way its file manager would. Generated Exec lines are
// also checked against desktop-file-validate, and the Nautilus script is run for real.
class TestActionText : public QObject {
    Q_OBJECT

private slots:
    // Each path must come back as one word. The rows cover a literal "%F" that must not act as a
    // field code, an empty word, and a leading blank.
    void execArgumentReadsBack_data()
    {
        QTest::addColumn<QByteArray>("argument");
        QTest::newRow("plain") << QByteArray("/usr/share/cmdform/templates/grep.cmdform");
        QTest::newRow("blank") << QByteArray("/home/u/My templates/a.cmdform");
        QTest::newRow("quotes") << QByteArray("/t/it's \"q\".cmdform");
        QTest::newRow("backslash, dollar, backtick") << QByteArray("/t/a\\b $HOME `x`");
        QTest::newRow("percent") << QByteArray("/t/100%F");
        QTest::newRow("empty") << QByteArray("");
        QTest::newRow("leading blank") << QByteArray(" a");
    }

    void execArgumentReadsBack()
    {
        QFETCH(QByteArray, argument);
        // The argument goes through two layers: quoting for the Exec line, then escaping for the
        // key-file string. The test undoes them in reverse order, UnescapedValue first and
        // DesktopExecWords second.
        const QByteArray written = QByteArray::fromStdString(
            DesktopStringValue("cmdform " + DesktopExecArgument(argument.toStdString()) + " %F"));
        // The trailing %F is not among the expected words, so DesktopExecWords must leave the
        // field code out.
        QCOMPARE(DesktopExecWords(UnescapedValue(written)), (QByteArrayList{"cmdform", argument}));
        QByteArray complaint;
        // The still-escaped value is what a .desktop file holds, so that is the form handed to the
        // validator.
        QVERIFY2(ValidExec(written, complaint), complaint.constData());
    }

    void listValueReadsBack()
    {
        // Each item ends with ';', an inner ';' becomes '\;' and a backslash becomes '\\'. So
        // "a;b" is written as "a\;b;".
        QCOMPARE(QByteArray::fromStdString(DesktopListValue({"image/*", "a;b", "c\\d"})),
                 QByteArray("image/*;a\\;b;c\\\\d;"));
    }

    void dolphinRunsTheTemplate()
    {
        const TActionEntry entry = AwkwardEntry();
        const QByteArray text = QByteArray::fromStdString(DolphinServiceMenu(entry));
        QCOMPARE(Value(text, "Desktop Action cmdform", "Name"), QByteArray::fromStdString(entry.Name));
        QCOMPARE(DesktopExecWords(Value(text, "Desktop Action cmdform", "Exec")), Words(ActionCommandWords(entry)));
        QVERIFY(Value(text, "Desktop Action cmdform", "Exec").endsWith(" %F"));
        QCOMPARE(Value(text, "Desktop Entry", "X-KDE-ServiceTypes"), QByteArray("KonqPopupMenu/Plugin"));
        QByteArray complaint;
        // Takes the raw Exec from ReadKeyFile rather than Value, because the validator reads the
        // escaped form that the file holds.
        QVERIFY2(ValidExec(ReadKeyFile(text)["Desktop Action cmdform"]["Exec"], complaint), complaint.constData());
    }

    // These readers split the command with sh-like rules. Caja and pcmanfm-qt share the
    // FileManagerAction format, so one row covers both.
    void shellSplitManagersRunTheTemplate_data()
    {
        QTest::addColumn<QString>("manager");
        QTest::newRow("nemo") << "nemo";
        QTest::newRow("caja and pcmanfm-qt") << "file-manager";
        QTest::newRow("thunar") << "thunar";
    }

    void shellSplitManagersRunTheTemplate()
    {
        QFETCH(QString, manager);
        const TActionEntry entry = AwkwardEntry();
        QByteArray command;
        // Nemo and FileManager-Actions keep the command in a key file, while Thunar keeps it in
        // XML, which ThunarCommand unescapes.
        if (manager == "nemo")
            command = Value(QByteArray::fromStdString(NemoAction(entry)), "Nemo Action", "Exec");
        else if (manager == "file-manager")
            command = Value(QByteArray::fromStdString(FileManagerAction(entry)), "X-Action-Profile cmdform", "Exec");
        else
            command = ThunarCommand(QByteArray::fromStdString(ThunarAction(entry, "cmdform-x-1")));
        // The expected words go through Bracketed, so both sides are compared in the same printed
        // form.
        QCOMPARE(ShellSplit(command, "%F"), Bracketed(Words(ActionCommandWords(entry))));
    }

    void offeredOn_data()
    {
        QTest::addColumn<QStringList>("patterns");
        QTest::addColumn<QStringList>("types");
        QTest::addColumn<bool>("folders");
        QTest::addColumn<QByteArray>("nemoExtensions");
        QTest::addColumn<QByteArray>("nemoTypes");
        QTest::addColumn<QByteArray>("fileManagerTypes");
        QTest::addColumn<QByteArray>("thunarKinds");

        // With no patterns, no types and no folders, Nemo gets "nodirs;", FileManager-Actions gets
        // all/allfiles, and Thunar gets every file kind but directories.
        QTest::newRow("every file") << QStringList() << QStringList() << false << QByteArray("nodirs;") << QByteArray()
                                    << QByteArray("all/allfiles;")
                                    << QByteArray("audio-files image-files other-files text-files video-files");
        QTest::newRow("files and folders")
            << QStringList() << QStringList() << true << QByteArray("any;") << QByteArray() << QByteArray("all/all;")
            << QByteArray("directories audio-files image-files other-files "
                          "text-files video-files");
        // *.jpg and *.png become the Nemo extensions "jpg;png;", and the patterns also appear as
        // FileManager-Actions Basenames.
        QTest::newRow("patterns") << QStringList{"*.jpg", "*.png"} << QStringList() << false << QByteArray("jpg;png;")
                                  << QByteArray() << QByteArray("all/allfiles;")
                                  << QByteArray("audio-files image-files other-files text-files video-files");
        // With types given, Nemo has no Extensions, and inode/directory is appended to the types
        // when folders are on. Thunar lists only the matching kinds plus directories.
        QTest::newRow("types and folders")
            << QStringList() << QStringList{"image/*", "text/plain"} << true << QByteArray()
            << QByteArray("image/*;text/plain;inode/directory;") << QByteArray("image/*;text/plain;inode/directory;")
            << QByteArray("directories image-files text-files");
    }

    void offeredOn()
    {
        QFETCH(QStringList, patterns);
        QFETCH(QStringList, types);
        QFETCH(bool, folders);
        QFETCH(QByteArray, nemoExtensions);
        QFETCH(QByteArray, nemoTypes);
        QFETCH(QByteArray, fileManagerTypes);
        QFETCH(QByteArray, thunarKinds);
        TActionEntry entry{"a", "/t/a.cmdform", {}, {}, {}, folders};
        for (const QString& pattern : patterns)
            entry.Patterns.push_back(pattern.toStdString());
        for (const QString& type : types)
            entry.Types.push_back(type.toStdString());
        const TKeyFile nemo = ReadKeyFile(QByteArray::fromStdString(NemoAction(entry)));
        QCOMPARE(nemo["Nemo Action"].value("Extensions"), nemoExtensions);
        QCOMPARE(nemo["Nemo Action"].value("Mimetypes"), nemoTypes);
        // Every row expects Selection=notnone, whatever the patterns, types or folder setting.
        QCOMPARE(nemo["Nemo Action"].value("Selection"), QByteArray("notnone"));
        const TKeyFile actions = ReadKeyFile(QByteArray::fromStdString(FileManagerAction(entry)));
        QCOMPARE(actions["X-Action-Profile cmdform"].value("MimeTypes"), fileManagerTypes);
        // Basenames holds the patterns joined with ';' plus a trailing ';', or is empty when there
        // are no patterns.
        QCOMPARE(actions["X-Action-Profile cmdform"].value("Basenames"),
                 patterns.isEmpty() ? QByteArray() : patterns.join(';').toUtf8() + ';');
        QCOMPARE(ThunarKinds(QByteArray::fromStdString(ThunarAction(entry, "i"))), thunarKinds);
    }

    void nemoRefusesWhatItCannotMatch()
    {
        // photo-*.jpg has text before the star, unlike the *.jpg form that becomes a Nemo
        // extension. NemoAction must throw, and its message must quote the pattern.
        const TActionEntry entry{"a", "/t/a.cmdform", {}, {"photo-*.jpg"}, {}, false};
        try {
            NemoAction(entry);
            // Reached only when NemoAction returns normally.
            QFAIL("no exception");
        } catch (const Exception& e) {
            QVERIFY2(QByteArray(e.what()).contains("'photo-*.jpg'"), e.what());
        }
    }

    void refusals_data()
    {
        // A name is refused for a slash, a line break, ".." or emptiness. A path is refused for a
        // percent sign or a line break, while a non-ASCII letter such as é is accepted.
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<QByteArray>("path");
        QTest::addColumn<bool>("nameRefused");
        QTest::addColumn<bool>("pathRefused");
        QTest::newRow("ordinary") << QByteArray("Pack it") << QByteArray("/t/a b.cmdform") << false << false;
        QTest::newRow("slash, percent") << QByteArray("a/b") << QByteArray("/t/100%.cmdform") << true << true;
        QTest::newRow("line break") << QByteArray("a\nb") << QByteArray("/t/a\nb") << true << true;
        QTest::newRow("dots, empty") << QByteArray("..") << QByteArray("/t/a.cmdform") << true << false;
        QTest::newRow("empty") << QByteArray("") << QByteArray("/t/é.cmdform") << true << false;
    }

    void refusals()
    {
        QFETCH(QByteArray, name);
        QFETCH(QByteArray, path);
        QFETCH(bool, nameRefused);
        QFETCH(bool, pathRefused);
        // A non-empty refusal string means refused, and an empty one means accepted.
        QCOMPARE(!ActionNameRefusal(name.toStdString()).empty(), nameRefused);
        QCOMPARE(!ActionTemplateRefusal(path.toStdString()).empty(), pathRefused);
    }

    void fileStemsNeverCollide()
    {
        // The blank in "Pack it" is written as _20, so the next checks make sure a literal "_20"
        // or a "-" in a name cannot yield the same stem.
        QCOMPARE(ActionFileStem("Pack it"), std::string("cmdform-Pack_20it"));
        QVERIFY(ActionFileStem("a b") != ActionFileStem("a_20b"));
        QVERIFY(ActionFileStem("a-b") != ActionFileStem("a b"));
    }

    // Nautilus starts the script in the folder shown with the selected names; the script must hand
    // cmdform exactly those files as absolute paths, whatever they hold.
    void nautilusScriptPassesTheFiles()
    {
        QTemporaryDir dir;
        const QString folder = dir.filePath("shown folder");
        const QString bin = dir.filePath("bin");
        const QString records = dir.filePath("records");
        QVERIFY(QDir().mkpath(folder) && QDir().mkpath(bin) && QDir().mkpath(records));
        // The PATH set below puts bin first, so the script's cmdform runs RECORDER_BINARY. The
        // test then expects one run.* record in CMDFORM_RECORD_DIR.
        QVERIFY(QFile::link(RECORDER_BINARY, bin + "/cmdform"));
        const TActionEntry entry = AwkwardEntry();
        QFile script(dir.filePath("Pack it"));
        QVERIFY(script.open(QIODevice::WriteOnly));
        script.write(QByteArray::fromStdString(NautilusScript(entry)));
        script.close();
        // The names include both quotes, a newline, "-rf" that looks like an option, and an
        // absolute path that must be passed on as it is.
        const QStringList names{"a b.txt", "it's \"q\".txt", "new\nline.txt", "-rf", "/abs/given path"};
        QProcess run;
        run.setWorkingDirectory(folder);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("PATH", bin + ":/usr/bin:/bin");
        environment.insert("CMDFORM_RECORD_DIR", records);
        run.setProcessEnvironment(environment);
        // The script runs in the shown folder with the selected names as its positional
        // parameters.
        run.start("/bin/sh", QStringList{script.fileName()} + names);
        QVERIFY(run.waitForFinished(20000));
        QCOMPARE(run.exitCode(), 0);
        // Exactly one record means cmdform was started once with all the files.
        const QStringList made = QDir(records).entryList({"run.*"}, QDir::Files);
        QCOMPARE(made.size(), 1);
        QByteArrayList expected = Words(ActionCommandWords(entry));
        // Drops the first command word, so the expected Args hold the options and the template
        // path, followed by the files.
        expected.removeFirst();
        // The expected base is the folder's canonical path, so the script's absolute paths must
        // match it with symlinks resolved.
        const QByteArray base = QDir(folder).canonicalPath().toUtf8();
        for (const QString& name : names)
            expected << (name.startsWith('/') ? name.toUtf8() : base + "/" + name.toUtf8());
        const TLaunchRecord record = ReadLaunchRecord(records + "/" + made.first());
        QCOMPARE(record.Args, expected);
    }

private:
    static QByteArray ThunarCommand(const QByteArray& action)
    {
        // 9 is the length of "<command>", so begin points just past the opening tag.
        const qsizetype begin = action.indexOf("<command>") + 9;
        // &amp; is undone last, so an escaped "&amp;lt;" comes out as "&lt;" and not "<".
        return action.mid(begin, action.indexOf("</command>") - begin)
            .replace("&quot;", "\"")
            .replace("&lt;", "<")
            .replace("&gt;", ">")
            .replace("&amp;", "&");
    }

    // Collects each self-closing element on its own line as a kind name. mid(1, size - 3) drops
    // the '<' and the "/>", so "<directories/>" (14 bytes) gives "directories".
    static QByteArray ThunarKinds(const QByteArray& action)
    {
        QByteArrayList kinds;
        for (const QByteArray& line : action.split('\n')) {
            const QByteArray trimmed = line.trimmed();
            if (trimmed.endsWith("/>"))
                kinds << trimmed.mid(1, trimmed.size() - 3);
        }
        // The kinds are joined with blanks in document order, which is the order the table rows
        // expect.
        return kinds.join(' ');
    }
};

// No widgets are needed, but QProcess and the temporary files still run under a core application.
QTEST_GUILESS_MAIN(TestActionText)
#include "tst_actiontext.moc"
