// The options as a user meets them: the real binary's output and exit status, and the dialog in
// print mode.

#include "StreamCapture.h"
#include "TemplateFile.h"

#include "app/MainForm.h"
#include "app/Startup.h"

#include <QApplication>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>

namespace {

// Result of one run of the binary: its exit status, or -1 from RunBinaryInTerminal when the
// process did not exit normally, and all the bytes it wrote to standard output and standard error.
struct TRun {
    int Status;
    QByteArray Out;
    QByteArray Err;
};

// Copies the test's environment and removes the variables Qt uses to reach or pick a display, so
// the binary finds no display unless a caller puts QT_QPA_PLATFORM back; the rows of binaryAnswers
// that expect no display rely on this.
QProcessEnvironment WithoutDisplay()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove("DISPLAY");
    environment.remove("WAYLAND_DISPLAY");
    environment.remove("QT_QPA_PLATFORM");
    return environment;
}

// Runs the binary named at build time with standard output and standard error each on a QProcess
// pipe, so neither looks like a terminal, and with no display.
TRun RunBinary(const QStringList& arguments)
{
    QProcess process;
    process.setProcessEnvironment(WithoutDisplay());
    process.start(CMDFORM_BINARY, arguments);
    // A run that outlasts 30 seconds is killed so that the test cannot hang.
    if (!process.waitForFinished(30000))
        process.kill();
    // Both streams are read only after the process has ended; QProcess buffers them while
    // waitForFinished runs.
    return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
}

// The binary with its standard error on a terminal, as when a user types the command, and a
// display it could open a box on; Err is what the terminal shows (line ends as "\n").
TRun RunBinaryInTerminal(const QStringList& arguments)
{
    // Opens the master side of a new pseudo-terminal; grantpt and unlockpt must succeed before the
    // slave side that ptsname names can be opened, and without them the test cannot run at all,
    // hence qFatal.
    const int terminal = ::posix_openpt(O_RDWR | O_NOCTTY);
    if (terminal < 0 || ::grantpt(terminal) != 0 || ::unlockpt(terminal) != 0)
        qFatal("cannot open a pseudo-terminal");
    // The slave's path is copied because ptsname returns a static buffer, and the lambda below
    // needs its own copy to open it in the child.
    const QByteArray side = ::ptsname(terminal);
    QProcess process;
    QProcessEnvironment environment = WithoutDisplay();
    // The offscreen platform gives the binary a display it could open a box on, so only the
    // terminal on standard error can keep the box away.
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    process.setProcessEnvironment(environment);
    // Runs in the child between fork and exec: the slave side becomes standard error, and the
    // extra descriptor is closed so that only standard error holds it; standard output stays a
    // QProcess pipe.
    process.setChildProcessModifier([side] {
        const int fd = ::open(side.constData(), O_RDWR | O_NOCTTY);
        ::dup2(fd, STDERR_FILENO);
        ::close(fd);
    });
    process.start(CMDFORM_BINARY, arguments);
    // A box would wait for a click that never comes: the run is then cut short and fails.
    if (!process.waitForFinished(10000))
        process.kill();
    // What the binary wrote to the slave side is read back from the master once the process is
    // gone.
    QByteArray shown;
    ::fcntl(terminal, F_SETFL, O_NONBLOCK);
    char buffer[4096];
    // The master was made non-blocking just before, so the loop ends when the buffered output is
    // drained instead of waiting for more.
    for (ssize_t n; (n = ::read(terminal, buffer, sizeof buffer)) > 0;)
        shown.append(buffer, n);
    ::close(terminal);
    // A killed or crashed child reports -1, which no test expects. The terminal's default output
    // processing writes each newline as "\r\n", and the replacement turns it back.
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1, process.readAllStandardOutput(),
            shown.replace("\r\n", "\n")};
}

// The usage the binary writes when no template file is named; two rows of binaryAnswers and the
// terminal test expect it, each with status 2.
const QByteArray kMissingTemplateUsage = "cmdform: no template file given\nUsage: cmdform [OPTION]... TEMPLATE-FILE "
                                         "[ARGUMENT]...\nTry 'cmdform --help' for more information.\n";

// The options a list names, each once, sorted: "--", "--check", "-h", …
QStringList NamedOptions(const QStringList& lines)
{
    // A dash or two, then a letter and word characters or dashes, or a bare "--" followed by
    // neither; the lookbehind rejects a dash inside a word. From "-h, --help" it takes "-h" and
    // "--help"; from "--print=shell" it takes "--print".
    static const QRegularExpression option(QStringLiteral("(?<![\\w-])(--?[A-Za-z][\\w-]*|--(?![\\w-]))"));
    QStringList options;
    for (const QString& line : lines) {
        for (const QRegularExpressionMatch& match : option.globalMatch(line))
            options << match.captured(1);
    }
    options.removeDuplicates();
    options.sort();
    return options;
}

// The option column of --help's lists of options: the lines that start with an option.
QStringList HelpOptionLines(const QString& help)
{
    // An indented line whose first token starts with a dash, with more comma-separated dashed
    // tokens allowed after it; from "  -h, --help   show this help" capture 1 is "-h, --help".
    static const QRegularExpression column(QStringLiteral("^\\s+(-[^\\s,]*(?:, -[^\\s,]*)*)(?:\\s|$)"));
    const QStringList lines = help.split(u'\n');
    QStringList tags;
    // QStringList::indexOf with a regular expression needs the whole line to match, so each line
    // starting with "Options" opens a list.
    const QRegularExpression title(QStringLiteral("Options.*"));
    for (qsizetype start = lines.indexOf(title); start >= 0; start = lines.indexOf(title, start + 1)) {
        // A list runs to the next empty line or the end; lines in it that do not match, such as
        // continued descriptions, are skipped.
        for (qsizetype i = start + 1; i < lines.size() && !lines[i].isEmpty(); ++i) {
            if (const QRegularExpressionMatch match = column.match(lines[i]); match.hasMatch())
                tags << match.captured(1);
        }
    }
    return tags;
}

// The tag lines of the man page's OPTIONS section: the line after each ".TP".
QStringList ManPageOptionLines(const QString& page)
{
    // The man source writes each dash as "\-"; turning that back into "-" lets NamedOptions read
    // these tags as it reads --help.
    const QStringList lines = QString(page).replace(QStringLiteral("\\-"), QStringLiteral("-")).split(u'\n');
    QStringList tags;
    // With no OPTIONS section start is -1, the loop condition fails at once, and the list is
    // empty.
    const qsizetype start = lines.indexOf(QStringLiteral(".SH OPTIONS"));
    // The section ends at the next ".SH" line; i + 1 < size keeps the read of the tag line in
    // range, so a ".TP" on the last line adds nothing.
    for (qsizetype i = start + 1; start >= 0 && i + 1 < lines.size() && !lines[i].startsWith(".SH"); ++i) {
        if (lines[i] == QStringLiteral(".TP"))
            tags << lines[i + 1];
    }
    return tags;
}

} // namespace

// Each test's template files go into FDir, a temporary directory owned by the test object, so they
// last until every test function has run.
class TestOptions : public QObject {
    Q_OBJECT

    QTemporaryDir FDir;

    // Returns the path of the written file, which the tests pass to the binary and put into
    // expected messages.
    QString Template(const QByteArray& line, const QString& name = "t.cmdform")
    {
        return WriteTemplateFile(FDir.path(), line, name);
    }

private slots:
    void binaryAnswers_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("out");
        QTest::addColumn<QByteArray>("err");

        // The four templates are written once in the _data function, so the rows can name their
        // paths in the expected messages.
        const QString good = Template("echo <Is|Name|a b> <Ix|Verbose|-v>", "good.cmdform");
        const QString bad = Template("echo <Iz|Name>", "bad.cmdform");
        const QString dashed = Template("ls", "-odd-name.cmdform");
        // A UTF-16 little-endian byte order mark and "ls" in UTF-16; the explicit length 6 keeps
        // the zero bytes, which would otherwise end the literal.
        const QString utf16 = Template(QByteArray("\xFF\xFE"
                                                  "l\0s\0",
                                                  6),
                                       "utf16.cmdform");

        // CMDFORM_VERSION is a string macro from the build, joined to the literal by
        // concatenation.
        QTest::newRow("version") << QStringList{"--version"} << 0 << QByteArray("cmdform " CMDFORM_VERSION "\n")
                                 << QByteArray();
        QTest::newRow("unknown option is a usage error")
            << QStringList{"--frobnicate", good} << 2 << QByteArray()
            << QByteArray("cmdform: unknown option '--frobnicate'\nUsage: cmdform [OPTION]... TEMPLATE-FILE "
                          "[ARGUMENT]...\nTry 'cmdform --help' for more information.\n");
        // The checked-out line ends in a space: the space before the Verbose box stays, and the
        // unchecked box adds nothing after it.
        QTest::newRow("check of a good template prints its command line alone")
            << QStringList{"--check", good} << 0 << QByteArray("echo a b \n") << QByteArray();
        QTest::newRow("check reports the first error") << QStringList{"--check", bad} << 1 << QByteArray()
                                                       << (QString("cmdform: %1:1:8: definition 1 <Iz|Name>: IzUnknown "
                                                                   "Command: \"Iz\" is no kind: I and one of s p c m x "
                                                                   "r t (\"@\" in front gives it the focus), or the "
                                                                   "number of an earlier definition\n")
                                                               .arg(bad)
                                                               .toLocal8Bit());
        QTest::newRow("check of a missing file")
            << QStringList{"--check", FDir.filePath("none")} << 1 << QByteArray()
            << QString("cmdform: Cannot open file \"%1\". No such file or directory\n")
                   .arg(FDir.filePath("none"))
                   .toLocal8Bit();
        QTest::newRow("check refuses a UTF-16 file") << QStringList{"--check", utf16} << 1 << QByteArray()
                                                     << "cmdform: " + utf16.toUtf8() + " is UTF-16; save it as UTF-8\n";
        QTest::newRow("double dash lets a template start with a dash")
            << QStringList{"--check", "--", dashed} << 0 << QByteArray("ls\n") << QByteArray();
        // Arguments after the template and "--" are not parsed as options; the printed line is
        // unchanged because this template uses none of them.
        QTest::newRow("options after -- are parameters") << QStringList{"--check", good, "--", "--frobnicate", "-h"}
                                                         << 0 << QByteArray("echo a b \n") << QByteArray();
        // Standard error is a pipe and there is no display, so the usage is written and no box is
        // tried.
        QTest::newRow("no template file and no display to show a box on: the usage")
            << QStringList{} << 2 << QByteArray() << kMissingTemplateUsage;
        QTest::newRow("check without a template file: the usage")
            << QStringList{"--check"} << 2 << QByteArray() << kMissingTemplateUsage;
        // A good template with nothing to open its dialog on ends with status 1 and a single
        // message.
        QTest::newRow("no display is an error, not a crash")
            << QStringList{good} << 1 << QByteArray()
            << QByteArray("cmdform: cannot open the dialog: no display (DISPLAY is not set)\n");
    }

    void binaryAnswers()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        QFETCH(QByteArray, out);
        QFETCH(QByteArray, err);
        // Err is compared first, so a failing run shows the message that explains a wrong status
        // or output.
        const TRun run = RunBinary(arguments);
        QCOMPARE(run.Err, err);
        QCOMPARE(run.Out, out);
        QCOMPARE(run.Status, status);
    }

    // Typed in a terminal, the missing template file is said there; no box comes up.
    void noTemplateFileInATerminalShowsTheUsage()
    {
        // --print alone names no template file.
        const TRun run = RunBinaryInTerminal({"--print"});
        QCOMPARE(run.Err, kMissingTemplateUsage);
        QCOMPARE(run.Out, QByteArray());
        QCOMPARE(run.Status, 2);
    }

    // In a terminal a template error shows the definition as written and a caret under the fault;
    // through a pipe (binaryAnswers) the message stays one line.
    void templateErrorInATerminalPointsAtTheFault()
    {
        // Column 9 counts the tab as one character and lands on the "&"; in the echoed definition,
        // indented by two spaces, that "&" is at offset 5, where the caret stands.
        const QString bad = Template("grep\t<Ix&Ignore case|-i> \"<Is|&Pattern|%1%>\"", "caret.cmdform");
        const TRun run = RunBinaryInTerminal({"--check", bad, "--", "a long parameter"});
        QCOMPARE(run.Status, 1);
        QCOMPARE(run.Err,
                 "cmdform: " + bad.toUtf8()
                     + ":1:9: definition 1 <Ix&Ignore case|-i>: List index out of bounds (0): \"&Ignore case\" "
                       "follows the kind letter without a \"|\"; a check box needs a caption and a value: "
                       "<Ix|caption|checked value|unchecked value>\n"
                       "  <Ix&Ignore case|-i>\n"
                       "     ^\n");
    }

    void helpListsOptionsLanguageAndExitStatuses()
    {
        // The named file does not exist; status 0 with empty standard error shows that help is
        // given without reading it.
        const TRun run = RunBinary({"-h", "ignored.cmdform"});
        QCOMPARE(run.Status, 0);
        QVERIFY(run.Err.isEmpty());
        // The spaces around 2 keep it from matching a digit inside other text.
        for (const char* part : {"Usage: cmdform", "--print", "--print=shell", "--check", "--version", "<Im|", "%1*%",
                                 "Exit status", "  2  "})
            QVERIFY2(run.Out.contains(part), part);
    }

    // The man page is written by hand beside the --help text: an option added to one and not the
    // other goes unnoticed by anyone who reads only one.
    void helpAndManPageNameTheSameOptions()
    {
        const TRun run = RunBinary({"--help"});
        QFile page(MAN_PAGE_SOURCE);
        QVERIFY(page.open(QIODevice::ReadOnly));
        const QStringList help = NamedOptions(HelpOptionLines(QString::fromUtf8(run.Out)));
        // At least ten names guard against both parsers finding nothing, which would let the
        // comparison below pass with two empty lists.
        QVERIFY2(help.size() >= 10, qPrintable(help.join(u' ')));
        // NamedOptions removes repeats and sorts both sides, so order and a short and long form on
        // one line do not matter.
        QCOMPARE(NamedOptions(ManPageOptionLines(QString::fromUtf8(page.readAll()))), help);
    }

    // The shell completions are made from a list of their own, which may run ahead of --help (an
    // option on its way) but must not lack one of its options.
    void completionsOfferEveryOptionOfTheHelp()
    {
        const TRun run = RunBinary({"--help"});
        QFile list(COMPLETION_OPTIONS);
        QVERIFY(list.open(QIODevice::ReadOnly));
        QStringList offered;
        // Only lines starting with a dash count, and the first two space-separated words of each
        // are taken, so "-h --help text" offers "-h" and "--help".
        for (const QString& line : QString::fromUtf8(list.readAll()).split(u'\n')) {
            if (line.startsWith(u'-'))
                offered << line.split(u' ', Qt::SkipEmptyParts).mid(0, 2);
        }
        QStringList missing;
        for (const QString& option : NamedOptions(HelpOptionLines(QString::fromUtf8(run.Out)))) {
            // "--" ends the options instead of being one, so the completions need not offer it.
            if (option != QStringLiteral("--") && !offered.contains(option))
                missing << option;
        }
        QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("not in the completions: ") + missing.join(u' ')));
    }

    // A lone ">" goes to standard output; when that is a pipe nobody reads, the write once ended
    // cmdform with SIGPIPE (status 141) before its dialog opened.
    void strayBytesToAClosedPipeLeaveTheDialogOpen()
    {
        // A pipe whose read end is closed at once: any write to the other end fails with EPIPE and
        // raises SIGPIPE.
        int ends[2];
        QCOMPARE(::pipe(ends), 0);
        ::close(ends[0]);
        QProcess process;
        QProcessEnvironment environment = WithoutDisplay();
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        // With CMDFORM_TRACE set the binary writes timings to standard error; the wait below takes
        // a line containing " ms show" as the dialog having been shown.
        environment.insert("CMDFORM_TRACE", "1");
        process.setProcessEnvironment(environment);
        const int unread = ends[1];
        // In the child, standard output becomes the write end that nobody reads; the parent closes
        // its own copy right after start.
        process.setChildProcessModifier([unread] { ::dup2(unread, STDOUT_FILENO); });
        process.start(CMDFORM_BINARY, {Template("echo " + QByteArray(100000, '>') + " <Is|&Name|x>")});
        ::close(unread);
        QByteArray trace;
        // Polls for up to 30 seconds, adding standard error to the trace each time, until the
        // trace reports the show or the process has ended.
        const bool shown = QTest::qWaitFor(
            [&] {
                trace += process.readAllStandardError();
                return trace.contains(" ms show") || process.state() == QProcess::NotRunning;
            },
            30000);
        // Read before the kill: a process that ended by itself, by a signal or otherwise, is no
        // longer Running.
        const bool running = process.state() == QProcess::Running;
        process.kill();
        process.waitForFinished();
        QVERIFY(shown);
        // The exit code is shown only to explain a failure.
        QVERIFY2(running, qPrintable(QString("ended with %1").arg(process.exitCode())));
    }

    void printModeWritesTheCommandOnOK_data()
    {
        QTest::addColumn<bool>("ok");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("out");
        QTest::newRow("OK prints the command line") << true << 0 << QByteArray("grep 'a b' -v\n");
        QTest::newRow("Cancel prints nothing") << false << 1 << QByteArray();
    }

    void printModeWritesTheCommandOnOK()
    {
        QFETCH(bool, ok);
        QFETCH(int, status);
        QFETCH(QByteArray, out);
        TOptions options;
        // In print mode OK writes the command line to standard output instead of running it; the
        // status is 0 on OK and 1 on Cancel.
        options.Print = true;
        // The stray ">" would otherwise reach standard output ahead of the command.
        options.Args = {Template("grep '<Is|Pattern|a b>' >-v").toStdString()};
        // The timer fires once the dialog's modal loop is running, so activeModalWidget is the
        // form; it presses the button the row names.
        QTimer::singleShot(0, [ok] {
            auto* form = qobject_cast<TMainForm*>(QApplication::activeModalWidget());
            QVERIFY(form);
            (ok ? form->OKButton : form->CancelButton)->click();
        });
        int result = -1;
        // RunStartup runs in this process while CaptureStandardOutput collects what it writes; any
        // message passed to the error callback fails the test.
        const QByteArray printed = CaptureStandardOutput(
            [&] { result = RunStartup(options, [](const std::string& message) { QFAIL(message.c_str()); }); });
        // The stray ">" is left out of the line, so "-v" follows the quoted pattern after the
        // space.
        QCOMPARE(printed, out);
        QCOMPARE(result, status);
    }

    void printThatCannotBeWrittenFails_data()
    {
        QTest::addColumn<bool>("pipe");
        QTest::addColumn<QByteArray>("reason");
        QTest::newRow("full disk") << false << QByteArray("No space left on device");
        QTest::newRow("pipe nobody reads") << true << QByteArray("Broken pipe");
    }

    // A script reading the line got nothing, and cmdform said 0 as if it had.
    void printThatCannotBeWrittenFails()
    {
        QFETCH(bool, pipe);
        QFETCH(QByteArray, reason);
        // The descriptor that standard output is pointed at for the run.
        int target = -1;
        if (pipe) {
            int ends[2];
            QCOMPARE(::pipe(ends), 0);
            ::close(ends[0]);
            target = ends[1];
        } else {
            // /dev/full fails every write with ENOSPC, whose text is the expected reason.
            target = ::open("/dev/full", O_WRONLY);
        }
        QVERIFY(target >= 0);
        TOptions options;
        options.Print = true;
        options.Args = {Template("grep <Is|Pattern|a>").toStdString()};
        // OK is clicked as soon as the dialog's modal loop runs, so the write is attempted.
        QTimer::singleShot(0, [] { qobject_cast<TMainForm*>(QApplication::activeModalWidget())->OKButton->click(); });
        // With SIGPIPE ignored, a write to the pipe fails with EPIPE instead of ending the test
        // process; the old handler is put back after the run.
        const auto brokenPipe = std::signal(SIGPIPE, SIG_IGN); // as cmdform's main does
        int result = -1;
        QByteArray errors;
        // Standard output is pointed at target only for the run, and standard error is captured
        // inside it, so the failure message is caught.
        WithStreamOn(STDOUT_FILENO, target, [&] {
            errors = CaptureStandardError([&] { result = RunStartup(options, [](const std::string&) {}); });
        });
        std::signal(SIGPIPE, brokenPipe);
        // A failed write gives status 1 and one line naming the system's reason, the text for
        // ENOSPC or EPIPE.
        QCOMPARE(result, 1);
        QCOMPARE(errors, "cmdform: cannot write the command line: " + reason + "\n");
    }
};

QTEST_MAIN(TestOptions)
#include "tst_options.moc"
