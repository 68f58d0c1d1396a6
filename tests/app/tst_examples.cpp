// The example templates as shipped: each loads into a dialog whose mnemonics lead to one control
// each, and none of them takes OK's Alt+O or Cancel's Alt+C; and each, run for real on the file
// names a file manager passes, takes every name for a file, never for an option.

#include "LaunchingForm.h"
#include "TemplateFixture.h"

#include "core/CommandLauncher.h"
#include "platform/WatchedProcess.h"

#include <QAbstractButton>
#include <QDir>
#include <QGroupBox>
#include <QImage>
#include <QKeySequence>
#include <QLabel>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

namespace {

const QString kExamples = QStringLiteral(FIXTURES_DIR "/../../examples");
constexpr int kWaitMs = 20000;

// A name that GNU tar, taken as an option, answers by running a command at each checkpoint; a
// second name asks for a checkpoint at every record.
const QString kHostile = QStringLiteral("--checkpoint-action=exec=touch INJECTED");
const QString kCheckpoints = QStringLiteral("--checkpoint=1");

QStringList ExampleNames()
{
    return QDir(kExamples).entryList({"*.cmdform"}, QDir::Files, QDir::Name);
}

// What a command printed on either stream, and how it ended.
struct TFinishedRun {
    QByteArray Output;
    std::optional<TExitStatus> Status;
};

// The command as OK with --show-output starts it: no shell, in the current folder.
TFinishedRun RunAsOKDoes(const std::string& command, const TEnvironment& environment)
{
    TFinishedRun run;
    TDesktopLauncher launcher;
    TWatchedStart start = RunCommandWatched(command, launcher, environment);
    if (start.Failure || !start.Child) {
        run.Output = QByteArray::fromStdString(start.Failure.value_or("no child"));
        return run;
    }
    TWatchedProcess process(*start.Child);
    QObject::connect(&process, &TWatchedProcess::Received,
                     [&run](TWatchedProcess::TStream, const QByteArray& bytes) { run.Output += bytes; });
    QSignalSpy ended(&process, &TWatchedProcess::Ended);
    if (ended.wait(kWaitMs))
        run.Status = process.Status();
    else
        process.Stop();
    return run;
}

// Every Alt+letter of the dialog, with the caption that carries it.
QList<QPair<QKeySequence, QString>> Mnemonics(TMainForm* form)
{
    QList<QPair<QKeySequence, QString>> found;
    auto add = [&](const QString& caption) {
        const QKeySequence key = QKeySequence::mnemonic(caption);
        if (!key.isEmpty())
            found << qMakePair(key, caption);
    };
    for (const QLabel* label : form->findChildren<QLabel*>())
        add(label->text());
    for (const QAbstractButton* button : form->findChildren<QAbstractButton*>())
        add(button->text());
    for (const QGroupBox* group : form->findChildren<QGroupBox*>())
        add(group->title());
    return found;
}

} // namespace

class TestExamples : public QObject {
    Q_OBJECT

private slots:
    void mnemonicsAreUnambiguous_data()
    {
        QTest::addColumn<QString>("path");
        const QStringList names = QDir(kExamples).entryList({"*.cmdform"}, QDir::Files, QDir::Name);
        QVERIFY(!names.isEmpty());
        for (const QString& name : names)
            QTest::newRow(qPrintable(name)) << QDir(kExamples).filePath(name);
    }

    void mnemonicsAreUnambiguous()
    {
        QFETCH(QString, path);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        TTemplateFixture t(file.readLine());
        QMap<QKeySequence, QString> owners;
        for (const auto& [key, caption] : Mnemonics(t.Form.get())) {
            QVERIFY2(!owners.contains(key),
                     qPrintable(QString("%1 and %2 share %3").arg(owners.value(key), caption, key.toString())));
            owners.insert(key, caption);
        }
        QVERIFY(owners.contains(QKeySequence::mnemonic("&OK")));
        QVERIFY(owners.contains(QKeySequence::mnemonic("&Cancel")));
    }

    // Nautilus hands a script the selected files by their names in the folder shown; a name may
    // look like an option. Each example runs on such names as OK runs it, unchanged, in a
    // folder that holds them: nothing the names say is done, and the proof (a command run after
    // it, or the example's own output) shows the program read them as files.
    void hostileFileNamesStayFiles_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QStringList>("parameters");
        QTest::addColumn<QStringList>("proof");
        QTest::addColumn<QString>("proofHolds");

        struct TCase {
            QStringList Parameters;
            QStringList Proof;
            QString ProofHolds;
        };
        const QMap<QString, TCase> cases{
            {"convert-image.cmdform", {{"-rf.png"}, {"identify", "./-rf.jpg"}, "JPEG"}},
            {"find.cmdform", {{kHostile}, {}, "./" + kHostile}},
            {"grep.cmdform", {{kHostile}, {}, "hostile content"}},
            {"hello.cmdform", {{kHostile}, {}, "Hello, "}},
            {"tar.cmdform", {{"notes.txt", kCheckpoints, kHostile}, {"tar", "-tzf", "notes.txt.tar.gz"}, kHostile}},
        };
        for (const QString& name : ExampleNames()) {
            QVERIFY2(cases.contains(name), qPrintable(name + " has no case here: give it one"));
            const TCase& c = cases[name];
            QTest::newRow(qPrintable(name))
                << QDir(kExamples).filePath(name) << c.Parameters << c.Proof << c.ProofHolds;
        }
    }

    void hostileFileNamesStayFiles()
    {
        QFETCH(QString, path);
        QFETCH(QStringList, parameters);
        QFETCH(QStringList, proof);
        QFETCH(QString, proofHolds);
        for (const char* program : {"tar", "grep", "find", "convert", "identify"})
            QVERIFY2(!QStandardPaths::findExecutable(program).isEmpty(),
                     qPrintable(QStringLiteral("%1 is missing; scripts/install-deps test installs it").arg(program)));

        QTemporaryDir scratch;
        std::vector<std::string> args{path.toStdString()}, names;
        for (const QString& name : parameters) {
            const QString file = scratch.filePath(name);
            if (name.endsWith(".png"))
                QVERIFY(QImage(4, 4, QImage::Format_RGB32).save(file, "PNG"));
            else
                WriteTemplateFile(scratch.path(), "hostile content\n", name);
            args.push_back(name.toStdString());
            names.push_back(name.toStdString());
        }
        const QString wasCurrent = QDir::currentPath();
        QVERIFY(QDir::setCurrent(scratch.path()));
        TLaunchingForm dialog(args, EnvironmentWith({"LC_ALL=C"}, names));
        const TFinishedRun run = RunAsOKDoes(dialog.Form->Factory()->MakeString(), dialog.Form->Environment());
        TFinishedRun proven = run;
        if (!proof.isEmpty()) {
            QProcess check;
            check.start(proof.first(), proof.mid(1));
            QVERIFY(check.waitForFinished(kWaitMs));
            proven.Output = check.readAll() + check.readAllStandardError();
        }
        QDir::setCurrent(wasCurrent);

        QVERIFY2(!QFile::exists(scratch.filePath("INJECTED")), "a file name ran a command");
        QVERIFY2(run.Status && !run.Status->Failed(), run.Output.constData());
        QVERIFY2(proven.Output.contains(proofHolds.toUtf8()), proven.Output.constData());
    }
};

QTEST_MAIN(TestExamples)
#include "tst_examples.moc"
