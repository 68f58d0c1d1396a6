// Start-up: publishing the parameters, and the paths that report an error instead of a dialog.

#include "FakeServices.h"
#include "StreamCapture.h"
#include "TemplateFile.h"

#include "app/BuildDialog.h"
#include "app/MainForm.h"
#include "app/Startup.h"
#include "app/UserSettings.h"
#include "app/output/OutputWindow.h"
#include "core/Environment.h"
#include "platform/ProcessEnvironment.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <csignal>
#include <cstdio>
#include <unistd.h>

namespace {

// Gives the whole file, or an empty array while the file cannot be opened, so a polling comparison
// keeps waiting until the file appears with the content it expects.
QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Converts the list into the std::string vector that the start-up functions take; the first
// element is the template file and the rest are its parameters.
std::vector<std::string> Args(const QStringList& list)
{
    std::vector<std::string> args;
    for (const QString& arg : list)
        args.push_back(arg.toStdString());
    return args;
}

} // namespace

// Start-up runs inside this process. Timers started before RunStartup fire inside its event loop,
// and that is how the tests below find and close the windows it opens.
class TestStartup : public QObject {
    Q_OBJECT

private slots:
    // The variables were once written with setenv while Qt's threads read the environment with
    // getenv, which crashed now and then; publishing must leave the process environment alone.
    void publishesParametersWithoutChangingTheProcessEnvironment()
    {
        // Read before anything runs, so the later comparison holds whether or not this process
        // already had a variable named 1.
        const QByteArray before = qgetenv("1");
        // The fake gives 1 and 3 an inherited value. The parameter alpha must replace the
        // inherited 1, while 3 has no third parameter and keeps its inherited value.
        const TFakeProcessEnvironment process({"1=inherited", "3=inherited", "PATH=/usr/bin"});
        // The first argument is the template, so alpha becomes 1 and "b c" becomes 2.
        const std::unique_ptr<TEnvironment> environment = PublishParameters(Args({"t.txt", "alpha", "b c"}), process);
        QCOMPARE(environment->Variable("1"), std::optional<std::string>("alpha"));
        // 1* quotes each parameter and puts a space after it, so alpha and b c give "alpha" "b c"
        // followed by a trailing space.
        QCOMPARE(environment->Variable("1*"), std::optional<std::string>("\"alpha\" \"b c\" "));
        QCOMPARE(environment->Variable("3"), std::optional<std::string>("inherited"));
        QCOMPARE(environment->Variable("PATH"), std::optional<std::string>("/usr/bin"));
        // Neither variable reached the real process environment: 1 is as it was, and 1* was never
        // set.
        QCOMPARE(qgetenv("1"), before);
        QVERIFY(!qEnvironmentVariableIsSet("1*"));

        // With the real Linux environment, PATH passes through as the process has it.
        const std::unique_ptr<TEnvironment> real =
            PublishParameters(Args({"t.txt", "alpha"}), TLinuxProcessEnvironment());
        QCOMPARE(real->Variable("PATH"), TLinuxProcessEnvironment().GetEnvironmentVariable("PATH"));
    }

    void publishesTheTemplatesPathAndFolder()
    {
        QTemporaryDir dir;
        const QString saved = QDir::currentPath();
        // Relative parameters are resolved against the current folder, so the call runs in the
        // empty temporary folder. The old folder comes back before any comparison can fail and
        // leave the test there.
        QVERIFY(QDir::setCurrent(dir.path()));
        const std::unique_ptr<TEnvironment> environment =
            PublishParameters(Args({"forms/t.cmdform", "p/a.png", "-rf"}), TFakeProcessEnvironment({}));
        QDir::setCurrent(saved);
        // canonicalPath resolves symbolic links in the temporary folder's path, and the published
        // paths must match that resolved form.
        const std::string folder = QDir(dir.path()).canonicalPath().toStdString();
        QCOMPARE(environment->Variable("CMDFORM_TEMPLATE"), std::optional(folder + "/forms/t.cmdform"));
        QCOMPARE(environment->Variable("CMDFORM_DIR"), std::optional(folder + "/forms"));
        // The stem of p/a.png drops both its folder and its extension.
        QCOMPARE(environment->Variable("1:stem"), std::optional<std::string>("a"));
        // The current folder as of the start, in front of a relative parameter.
        QCOMPARE(environment->Variable("1:path"), std::optional(folder + "/p/a.png"));
        // -rf looks like an option but is taken as a relative path like any other parameter.
        QCOMPARE(environment->Variable("2:path"), std::optional(folder + "/-rf"));
    }

    void errorsAreReportedAndNoDialogOpens_data()
    {
        // A null array writes no file. QByteArray("") is empty but not null, so it writes an empty
        // file.
        QTest::addColumn<QByteArray>("content"); // empty: no file at all
        // %1 is filled with the template's path before comparing.
        QTest::addColumn<QString>("message");

        // The file as given, then the definition as a back-reference counts it and as written; the
        // failure's own text stays as it is.
        QTest::newRow("missing file") << QByteArray() << "Cannot open file \"%1\". No such file or directory";
        QTest::newRow("empty file says so") << QByteArray("") << "%1 is empty";
        // The length is given because a literal built from "\0" alone would stop at the NUL and
        // come out empty.
        QTest::newRow("file starting with NUL") << QByteArray("\0", 1) << "%1: List index out of bounds (0)";
        // Shared by every row whose kind field is unknown.
        const QString kinds = "I and one of s p c m x r t (\"@\" in front gives it the focus), or the number of an "
                              "earlier definition";
        // Positions are file:line:column. In ls <Iz|x>, column 6 is the z, the last letter of the
        // kind.
        QTest::newRow("unknown kind") << QByteArray("ls <Iz|x>")
                                      << "%1:1:6: definition 1 <Iz|x>: IzUnknown Command: \"Iz\" is no kind: " + kinds;
        // Column 50 is the > that closes the third definition, the check box.
        QTest::newRow("check box without its value")
            << QByteArray("rsync <Is|Source|.> <Is|Target|/tmp> <Ix|&Verbose> -a")
            << "%1:1:50: definition 3 <Ix|&Verbose>: List index out of bounds (0): a check box needs a caption and a "
               "value: <Ix|caption|checked value|unchecked value>";
        QTest::newRow("too few fields")
            << QByteArray("ls <Ir|Level>")
            << "%1:1:13: definition 1 <Ir|Level>: Ir: needs at least 2 fields after the kind field: a radio group "
               "needs "
               "a caption and a button with its value: <Ir|caption|button|value|button|value|...>";
        // Column 13 is the < that opens the second definition, which runs to the end of the line
        // without closing.
        QTest::newRow("definition left open names the open one")
            << QByteArray("ls <Is|A|a> <Is|x|y")
            << "%1:1:13: definition 2 <Is|x|y: not exists: >: the definition that starts at column 13 is not closed "
               "with \">\"";
        // <1> counts as definition 2, so <Iq|B> is the third, and column 19 is its q.
        QTest::newRow("back-references count as definitions")
            << QByteArray("ls <Is|A|a> <1> <Iq|B>")
            << "%1:1:19: definition 3 <Iq|B>: IqUnknown Command: \"Iq\" is no kind: " + kinds;
        // Only <Is|A|a> comes before <5>, and column 14 is the 5.
        QTest::newRow("reference to no input")
            << QByteArray("ls <Is|A|a> <5>")
            << "%1:1:14: definition 2 <5>: no input 5: there is only 1 definition before this one; back-references "
               "count every definition, captions included";
        // In <1x>, column 15 is the x that keeps the field from being a number.
        QTest::newRow("reference that is no number")
            << QByteArray("ls <Is|A|a> <1x>")
            << "%1:1:15: definition 2 <1x>: '1x' is not a valid integer value: a back-reference is the number of an "
               "earlier definition and nothing else; a \"|\" separates the fields";
        // Column 4 is the < of the empty pair.
        QTest::newRow("empty definition")
            << QByteArray("ls <>")
            << "%1:1:4: definition 1 <>: Range check error: an empty definition; write <<> for "
               "a literal \"<\"";
        // The quotes keep the | and the first > inside the field, so the definition ends only at
        // the last >.
        QTest::newRow("quoted bar and > belong to the definition")
            << QByteArray("ls <Iz|\"a|b>c\">")
            << "%1:1:6: definition 1 <Iz|\"a|b>c\">: IzUnknown Command: \"Iz\" is no kind: " + kinds;
        // The 200 a's are cut so that the shown text is <Iz| and 55 a's, 59 characters in all,
        // then the ellipsis. No closing > is shown.
        QTest::newRow("long definition is cut with an ellipsis")
            << "ls <Iz|" + QByteArray(200, 'a') + ">"
            << "%1:1:6: definition 1 <Iz|" + QString(55, 'a') + QChar(0x2026)
                   + ": IzUnknown Command: \"Iz\" is no kind: " + kinds;
    }

    void errorsAreReportedAndNoDialogOpens()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, message);
        QTemporaryDir dir;
        // For a null array, the path points into the temporary folder at a file that is never
        // written.
        const QString path = content.isNull() ? dir.filePath("t.cmdform") : WriteTemplateFile(dir.path(), content);

        bool dialogShown = false;
        // Polls every 10 ms while RunStartup runs. Any modal window counts as an opened dialog,
        // and closing it lets start-up go on instead of waiting on it.
        QTimer watch;
        connect(&watch, &QTimer::timeout, [&] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                dialogShown = true;
                modal->close();
            }
        });
        watch.start(10);

        QStringList reports;
        const int status =
            RunStartup(Args({path}), [&](const std::string& text) { reports << QString::fromStdString(text); });
        // Status 1, exactly one report with the row's message, and no dialog along the way.
        QCOMPARE(status, 1);
        QVERIFY(!dialogShown);
        QCOMPARE(reports, QStringList{message.arg(path)});
    }

    void closedDialogExitsWithZero()
    {
        QTemporaryDir dir;
        // The third argument names the file; the dialog's title is that name without its
        // extension.
        const QString path = WriteTemplateFile(dir.path(), "ls -l\n", "plain.cmdform");

        QString caption;
        // A zero timer fires once the event loop inside RunStartup runs, when the dialog is the
        // active modal window. Closing it ends start-up with status 0 and no report.
        QTimer::singleShot(0, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            QVERIFY(modal);
            caption = modal->windowTitle();
            modal->close();
        });
        QStringList reports;
        QCOMPARE(RunStartup(Args({path}), [&](const std::string& m) { reports << m.c_str(); }), 0);
        QCOMPARE(caption, QString("plain"));
        QVERIFY(reports.isEmpty());
    }

    // Only a template opened from the desktop is checked; one the user made executable passes.
    void desktopOpeningGuardsUntrustedTemplates_data()
    {
        QTest::addColumn<bool>("fromDesktop");
        QTest::addColumn<bool>("executable");
        QTest::addColumn<bool>("guarded");
        QTest::newRow("from the command line") << false << false << false;
        QTest::newRow("from the desktop") << true << false << true;
        QTest::newRow("from the desktop, executable") << true << true << false;
    }

    void desktopOpeningGuardsUntrustedTemplates()
    {
        QFETCH(bool, fromDesktop);
        QFETCH(bool, executable);
        QFETCH(bool, guarded);
        QTemporaryDir dir;
        const QString path = WriteTemplateFile(dir.path(), "ls -l\n", "downloaded.cmdform");
        // The added execute permission is the only difference between the last two rows.
        if (executable)
            QVERIFY(QFile::setPermissions(path, QFile::permissions(path) | QFile::ExeOwner | QFile::ExeUser));

        // Stays empty if the modal window is not a TMainForm, so the comparison then fails instead
        // of reading a default.
        std::optional<bool> shownGuarded;
        QTimer::singleShot(0, [&] {
            auto* form = qobject_cast<TMainForm*>(QApplication::activeModalWidget());
            // The guard shows as a notice on the form; a null notice means no guard.
            if (form)
                shownGuarded = form->UntrustedNotice() != nullptr;
            QApplication::activeModalWidget()->close();
        });
        // Filled in directly, since FromDesktop is set here rather than parsed.
        TOptions options;
        options.FromDesktop = fromDesktop;
        options.Args = Args({path});
        QCOMPARE(RunStartup(options, [](const std::string&) {}), 0);
        QCOMPARE(shownGuarded, std::optional<bool>(guarded));
    }

    // An option says what OK does; without one the settings do; printing runs nothing whatever
    // the settings say.
    void okActionFromOptionsAndSettings_data()
    {
        QTest::addColumn<QString>("option");
        QTest::addColumn<int>("setting");
        QTest::addColumn<int>("action");
        using A = TMainForm::TOKAction;
        // TOutputMode and TOKAction pass through the data table as ints and are cast back below.
        const int never = int(TOutputMode::Never), errors = int(TOutputMode::Errors), always = int(TOutputMode::Always);
        QTest::newRow("nothing said: the classic start") << "" << never << int(A::Launch);
        QTest::newRow("output=errors") << "" << errors << int(A::ShowErrors);
        QTest::newRow("output=always") << "" << always << int(A::ShowOutput);
        QTest::newRow("-e over the settings") << "-e" << always << int(A::ShowErrors);
        QTest::newRow("-o over the settings") << "-o" << errors << int(A::ShowOutput);
        QTest::newRow("--no-output over the settings") << "--no-output" << errors << int(A::Launch);
        QTest::newRow("--print over the settings") << "--print" << always << int(A::Print);
        QTest::newRow("--print=shell over the settings") << "--print=shell" << errors << int(A::PrintForShell);
    }

    void okActionFromOptionsAndSettings()
    {
        QFETCH(QString, option);
        QFETCH(int, setting);
        QFETCH(int, action);
        std::vector<std::string> arguments;
        // An option goes before the template file, because every argument after the template is a
        // parameter.
        if (!option.isEmpty())
            arguments.push_back(option.toStdString());
        arguments.push_back("t.cmdform");
        TUserSettings settings;
        settings.Output = TOutputMode(setting);
        // A given option decides, so -e over a setting of always still gives ShowErrors.
        QCOMPARE(int(OKAction(ParseOptions(arguments), settings)), action);
    }

    // A watched run ends the program once it has ended and its window is closed, with the status
    // of a failed run. Sent SIGTERM or SIGHUP while the command runs, cmdform ends at once with
    // 128 + the signal, and the command runs on and writes all it has: it records the status of
    // its writes to both streams, which SIGPIPE would make 141.
    void watchedRunsEndTheProgram_data()
    {
        QTest::addColumn<QString>("option");
        QTest::addColumn<int>("exitStatus");
        QTest::addColumn<int>("signal"); // 0: none
        QTest::addColumn<int>("status");
        QTest::newRow("-e, a run that fails: its window, then its status") << "-e" << 3 << 0 << 3;
        QTest::newRow("-e, a run that succeeds: no window, 0") << "-e" << 0 << 0 << 0;
        QTest::newRow("-e, SIGTERM while it runs") << "-e" << 0 << int(SIGTERM) << 128 + SIGTERM;
        QTest::newRow("-e, SIGHUP while it runs") << "-e" << 0 << int(SIGHUP) << 128 + SIGHUP;
        QTest::newRow("-o, SIGTERM while it runs") << "-o" << 0 << int(SIGTERM) << 128 + SIGTERM;
    }

    void watchedRunsEndTheProgram()
    {
        QFETCH(QString, option);
        QFETCH(int, exitStatus);
        QFETCH(int, signal);
        QFETCH(int, status);
        QTemporaryDir dir;
        // sleep 0.5 leaves time to raise the signal while the command runs. Each head writes
        // 1048576 bytes, first to standard output and then to standard error. echo writes both
        // statuses to the file given as %1%, and the command then exits with %2%.
        const QString path =
            WriteTemplateFile(dir.path(),
                              "sh -c \"sleep 0.5; head -c 1048576 /dev/zero; a=$?; head -c 1048576 /dev/zero <>>&2;"
                              " echo $a $? <>> '%1%'; exit %2%\"",
                              "write.cmdform");
        // Becomes the first parameter, %1%; the wanted exit status follows as %2%.
        const QString written = dir.filePath("written");

        bool clicked = false, raised = false;
        int windows = 0;
        QTimer steps;
        // On each 50 ms tick: OK on the visible dialog is clicked once. On a later tick, the
        // signal is raised once after a run has started, with or without a window. Any output
        // window that has a Status is counted and closed.
        connect(&steps, &QTimer::timeout, [&] {
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                auto* form = qobject_cast<TMainForm*>(widget);
                if (form && form->isVisible() && !clicked) {
                    clicked = true;
                    form->OKButton->click();
                } else if (form && signal && !raised
                           && (!form->WindowlessRuns().isEmpty() || !form->OutputWindows().isEmpty())) {
                    raised = true;
                    ::raise(signal);
                }
                auto* window = qobject_cast<TOutputWindow*>(widget);
                if (window && window->isVisible() && window->Status()) {
                    ++windows;
                    window->close();
                }
            }
        });
        steps.start(50);
        // Parsed like a command line: the option, the template, then the two parameters the
        // command reads as %1% and %2%.
        TOptions options =
            ParseOptions({option.toStdString(), path.toStdString(), written.toStdString(), std::to_string(exitStatus)});
        // Any report fails the test. The status is 128 plus the signal for signal rows, and the
        // command's own status otherwise.
        QCOMPARE(RunStartup(options, [](const std::string& message) { QFAIL(message.c_str()); }), status);
        steps.stop();
        // Only a failed run leaves a window to close; the signal rows run with exit status 0 and
        // open none.
        QCOMPARE(windows, exitStatus != 0 ? 1 : 0);
        // After a signal, RunStartup returns while the command runs on, so the file is polled for
        // up to 10 s. 0 0 means both writes ended with status 0, not 141.
        QTRY_COMPARE_WITH_TIMEOUT(ReadFile(written), QByteArray("0 0\n"), 10000);
    }

    void errorBoxAlsoWritesStandardError()
    {
        TRecordingBoxes boxes;
        // CaptureStandardError returns what the call wrote to standard error.
        const QByteArray written = CaptureStandardError([&] { ReportStartupError("a <b>bold</b> failure", boxes); });
        // The text is prefixed with "cmdform: " and ended with a newline, and its markup is
        // written as it is.
        QCOMPARE(written, QByteArray("cmdform: a <b>bold</b> failure\n"));
        QCOMPARE(boxes.Shown.size(), 1);
        QCOMPARE(boxes.Shown[0].Kind, TShownBox::Error);
        QCOMPARE(boxes.Shown[0].Text, QString("a <b>bold</b> failure"));
        // The box has no parent window.
        QCOMPARE(boxes.Shown[0].Parent, nullptr);
    }
};

// QTEST_MAIN makes a QApplication, which the dialogs and timers here need.
QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
