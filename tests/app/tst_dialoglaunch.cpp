// From the dialog to a started program, for real: the parameters published at start-up travel
// through the template and the launcher to record_launch exactly as they were
// given, and a start that fails is reported while the dialog stays open, as is a template opened
// without the file it expects.

#include "LaunchRecord.h"
#include "LaunchingForm.h"
#include "TemplateFile.h"
#include "TemplateFixture.h"

#include "core/CommandArguments.h"
#include "core/Environment.h"
#include "core/RawParameters.h"

#include <QDir>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

// Each slot drives the dialog from a template to the launcher and checks what it started or what
// it reported. All slots share FDir, which initTestCase makes the working directory, so records,
// written templates and notes.txt all land in one temporary folder.
class TestDialogLaunch : public QObject {
    Q_OBJECT

    QTemporaryDir FDir;

    // Builds the argument list the program receives after its own name: the template path first,
    // then each parameter's bytes unchanged. For example, Args("t.cmdform", {"a", "b"}) gives
    // {"t.cmdform", "a", "b"}.
    std::vector<std::string> Args(const QString& templatePath, const QByteArrayList& parameters)
    {
        std::vector<std::string> args{templatePath.toStdString()};
        for (const QByteArray& parameter : parameters)
            args.push_back(parameter.toStdString());
        return args;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(FDir.isValid());
        // With the temporary folder as the current directory, relative paths such as the "pwned"
        // check resolve inside it and not wherever the test was started.
        QVERIFY(QDir::setCurrent(FDir.path()));
    }

    void okStartsTheCommandWithTheParametersAsGiven()
    {
        // Each of these would be changed by a careless pass through a shell or a quoting step: an
        // inner quote, command substitution and operators that would create "pwned", a double
        // blank, an empty string, a Windows-style variable and a trailing backslash.
        const QByteArrayList parameters{
            "5\" disk", "$(touch pwned); `touch pwned` | * ~ && touch pwned", "a  b", "", "%PATH%", "C:\\dir\\"};
        const QString record = FDir.filePath("record");
        QVERIFY(QDir().mkpath(record));
        // args[0] is the template, and everything after it is published as the parameters. The two
        // variables tell the template which recorder binary to run and where it writes its record.
        const std::vector<std::string> args = Args(FIXTURES_DIR "/record-parameters.cmdform", parameters);
        TLaunchingForm launching(
            args, EnvironmentWith({"CMDFORM_RECORDER=" RECORDER_BINARY, "CMDFORM_RECORD_DIR=" + record.toStdString()},
                                  std::vector<std::string>(args.begin() + 1, args.end())));

        QTest::mouseClick(launching.Form->OKButton, Qt::LeftButton);

        // A start that succeeded shows no message box and hides the dialog.
        QVERIFY(launching.Boxes->Shown.isEmpty());
        QVERIFY(!launching.Form->isVisible());
        // QTRY_COMPARE polls because the started program writes its record on its own time.
        // Exactly one record means exactly one start.
        QTRY_COMPARE(ReadLaunchRecords(record).size(), 1);
        const TLaunchRecord run = ReadLaunchRecords(record).value(0);
        QCOMPARE(run.Args, parameters);
        QCOMPARE(run.Variable("1"), parameters[0]);
        // "6*" holds the parameters from the sixth on, which here is only "C:\dir\". It is quoted
        // and followed by a blank, and its trailing backslash is kept as given.
        QCOMPARE(run.Variable("6*"), QByteArray("\"C:\\dir\\\" "));
        // No "pwned" file exists, so no parameter's shell syntax was ever interpreted.
        QVERIFY(!QFile::exists("pwned"));
    }

    // 5 000 paths through %1*% once made every start fail with "Argument list too long": each
    // starred variable repeated the paths after its own, 0.8 GB of environment in all.
    void manyPathsReachTheProgramWithWhatFitsOfTheirVariables()
    {
        QByteArrayList paths;
        // Every path is padded with 'x' to 56 bytes and then given ".jpg", so each is 60 bytes and
        // contains a blank and quotes. The longest prefix, "…img-5000-", is 27 bytes, so padding
        // never has to cut.
        for (int i = 1; i <= 5000; ++i)
            paths << ("/srv/photos/a \"b\"/img-" + QByteArray::number(i) + "-").leftJustified(56, 'x') + ".jpg";
        const QString record = FDir.filePath("many");
        QVERIFY(QDir().mkpath(record));
        const std::vector<std::string> args = Args(FIXTURES_DIR "/record-parameters.cmdform", paths);
        // OWN=kept checks that an inherited variable survives the cutting of the starred ones.
        TLaunchingForm launching(args, EnvironmentWith({"CMDFORM_RECORDER=" RECORDER_BINARY,
                                                        "CMDFORM_RECORD_DIR=" + record.toStdString(), "OWN=kept"},
                                                       std::vector<std::string>(args.begin() + 1, args.end())));

        QTest::mouseClick(launching.Form->OKButton, Qt::LeftButton);

        // No box means the start did not fail, even with 5000 arguments.
        QCOMPARE(launching.Boxes->Shown.size(), 0);
        QTRY_COMPARE(ReadLaunchRecords(record).size(), 1);
        const TLaunchRecord run = ReadLaunchRecords(record).value(0);
        QCOMPARE(run.Args, paths);
        QMap<QByteArray, QByteArray> environment;
        for (const QByteArray& entry : run.Environment)
            environment.insert(entry.left(entry.indexOf('=')), entry.mid(entry.indexOf('=') + 1));
        QCOMPARE(environment.value("OWN"), QByteArray("kept"));
        // Every plain numbered variable is present and holds its own path.
        for (int k = 1; k <= paths.size(); ++k)
            QCOMPARE(environment.value(QByteArray::number(k)), paths[k - 1]);
        // "1*" alone is over the 128 KiB a string may take; the rest go from the longest until
        // what is left fits, so a run of the shortest ones remains.
        int firstStarred = 0;
        // The starred variables that remain must be a contiguous tail. After the first present
        // "k*", a missing one fails the test. Each present "k*" must split back into paths k-1
        // onward.
        for (int k = 1; k <= paths.size(); ++k) {
            const QByteArray name = QByteArray::number(k) + '*';
            if (!environment.contains(name)) {
                QVERIFY2(firstStarred == 0, name + " is missing after a shorter one was given");
                continue;
            }
            if (firstStarred == 0)
                firstStarred = k;
            QByteArrayList split;
            for (const std::string& argument : SplitArguments(environment.value(name).toStdString()))
                split << QByteArray::fromStdString(argument);
            QCOMPARE(split, paths.mid(k - 1));
        }
        // Raw, "1*" alone is 5000 × 60 = 300000 bytes, already over 131072. The test therefore
        // requires at least "1*" and "2*" to be dropped and at least "5000*" to remain.
        QVERIFY2(firstStarred > 2 && firstStarred < paths.size(), QByteArray::number(firstStarred));
    }

    // A reference to a parameter that was not given stays as written; OK says so and starts
    // nothing. Text between "%" that names no parameter is the template's own and runs.
    void parameterNotGivenIsToldAtOK_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QByteArrayList>("parameters");
        // Rows: a line with a parameter reference that is not given must warn, while text between
        // "%" that names no parameter must run.
        QTest::addColumn<QString>("raw"); // the reference told of; empty: the command runs

        // Opened with no parameter, the first reference it meets is "%1%". With "a.mp4" given,
        // every reference resolves.
        const QByteArray convert = "ffmpeg -i \"%1%\" \"%1:dir%/%1:stem%-small.mp4\"";
        QTest::newRow("opened without its file") << convert << QByteArrayList() << "%1%";
        QTest::newRow("opened with it") << convert << QByteArrayList{"a.mp4"} << "";
        // "a" fills "%1%", but "%2:path%" names a second parameter that was not given.
        QTest::newRow("second file missing")
            << QByteArray("diff \"%1%\" \"%2:path%\"") << QByteArrayList{"a"} << "%2:path%";
        QTest::newRow("field whose initial text is the reference")
            << QByteArray("xdg-open \"<Ip|&File|%1%>\"") << QByteArrayList() << "%1%";
        // "%1$s" is not in a parameter's reference form, and "%d%m" and "%NO_SUCH_VARIABLE%" name
        // no parameter, so both lines run as written.
        QTest::newRow("printf's own numbered formats") << QByteArray("printf %1$s%2$s a b") << QByteArrayList() << "";
        QTest::newRow("variable that is not set")
            << QByteArray("date +%d%m \"%NO_SUCH_VARIABLE%\"") << QByteArrayList() << "";
    }

    void parameterNotGivenIsToldAtOK()
    {
        QFETCH(QByteArray, line);
        QFETCH(QByteArrayList, parameters);
        QFETCH(QString, raw);
        std::vector<std::string> given;
        for (const QByteArray& parameter : parameters)
            given.push_back(parameter.toStdString());
        // The fixture writes the line to t.cmdform and publishes the given parameters.
        TTemplateFixture fixture(line, "t.cmdform", EnvironmentWith({}, given));
        fixture.Form->show();
        QTest::mouseClick(fixture.Form->OKButton, Qt::LeftButton);
        // An empty "raw" means exactly one launch and no box.
        if (raw.isEmpty()) {
            QCOMPARE(fixture.Launcher->Launches.size(), 1);
            QVERIFY(fixture.Boxes->Shown.isEmpty());
            return;
        }
        QVERIFY(fixture.Launcher->Launches.isEmpty());
        QCOMPARE(fixture.Boxes->Shown.size(), 1);
        // The text is compared with what RawParameterWarning builds for that reference, not with a
        // literal.
        QCOMPARE(fixture.Boxes->Shown[0].Text, QString::fromStdString(RawParameterWarning(raw.toStdString())));
        // The dialog stays open after the warning, and nothing was launched.
        QVERIFY(fixture.Form->isVisible());
    }

    void failedStartIsReportedAndTheDialogStays_data()
    {
        QTest::addColumn<QByteArray>("line");
        // "held" is the keyboard modifiers held at OK, stored as an int for the data table.
        QTest::addColumn<int>("held");
        QTest::addColumn<QString>("message");

        const QString document = FDir.filePath("notes.txt");
        QTest::newRow("missing program") << QByteArray("cmdform-no-such-program %1%") << 0
                                         << "Cannot run \"cmdform-no-such-program\": not found in PATH";
        // Holding Shift changes nothing in what a failed start reports.
        QTest::newRow("missing program with Shift")
            << QByteArray("cmdform-no-such-program %1%") << int(Qt::ShiftModifier)
            << "Cannot run \"cmdform-no-such-program\": not found in PATH";
        // The program named is FDir itself, a folder.
        QTest::newRow("folder given arguments") << ("\"" + FDir.path().toLocal8Bit() + "\" %1%") << 0
                                                << "Cannot run \"" + FDir.path() + "\": it is a folder, not a program";
        // The test body creates notes.txt, and the opener passed in refuses every URL, so no
        // application can open it.
        QTest::newRow("document that nothing can open")
            << ("\"" + document.toLocal8Bit() + "\"") << 0
            << "Cannot run \"" + document + "\": it is not a program, and no application to open it could be started";
        QTest::newRow("document given arguments")
            << ("\"" + document.toLocal8Bit() + "\" %1%") << 0
            << "Cannot run \"" + document
                   + "\": it is no program, and a document or URL is opened without "
                     "arguments; the command line gives it some";
        QTest::newRow("command line starting with a blank")
            << QByteArray(" %1%") << 0 << "Cannot run \"\": the command line names no program";
        // The second argument is "value" followed by 200000 'a', which is 200005 bytes. The
        // reported 200006 adds the terminating zero, which the 131072-byte limit also counts.
        QTest::newRow("argument longer than the system takes")
            << "true %1%" + QByteArray(200000, 'a') << 0
            << "Cannot run \"true\": an argument takes 200006 bytes, more than the system allows for one (131072)";
    }

    void failedStartIsReportedAndTheDialogStays()
    {
        QFETCH(QByteArray, line);
        QFETCH(int, held);
        QFETCH(QString, message);
        QFile document(FDir.filePath("notes.txt"));
        // Creates an empty notes.txt so the document rows find a file that is not a program. The
        // other rows do not touch it.
        QVERIFY(document.open(QIODevice::WriteOnly));
        // Writes the template to failing.cmdform and passes one parameter, "value", which is what
        // "%1%" becomes.
        const std::vector<std::string> args = Args(WriteTemplateFile(FDir.path(), line, "failing.cmdform"), {"value"});
        // An opener that fails for every URL, so opening a document always fails.
        const auto noOpenerInstalled = [](const QUrl&, const TEnvironment&) { return false; };
        // Parameters are published from args as for a Linux process, and the modifiers are passed
        // as the keys held at OK.
        TLaunchingForm launching(args, PublishParameters(args, TLinuxProcessEnvironment()), noOpenerInstalled,
                                 Qt::KeyboardModifiers(held));
        TMainForm& form = *launching.Form;
        const QList<TShownBox>& shown = launching.Boxes->Shown;

        QTest::mouseClick(form.OKButton, Qt::LeftButton);
        // The second click checks that the dialog still accepts OK after a failed start.
        QTest::mouseClick(form.OKButton, Qt::LeftButton);

        QCOMPARE(shown.size(), 2); // the dialog took the second OK as well
        // Every failed start points to the check, which shows the command line without running it.
        QCOMPARE(shown[0].Text, message + "\ncmdform --check " + FDir.filePath("failing.cmdform")
                                    + " shows the command line and what the template may lack.");
        // The report is an error box parented to the dialog, and the dialog stays visible with OK
        // enabled.
        QCOMPARE(shown[0].Kind, TShownBox::Error);
        QCOMPARE(shown[0].Parent, &form);
        QVERIFY(form.isVisible());
        QVERIFY(form.OKButton->isEnabled());
    }
};

QTEST_MAIN(TestDialogLaunch)
#include "tst_dialoglaunch.moc"
