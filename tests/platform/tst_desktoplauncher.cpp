// The Linux launcher for real: what a started program receives, recorded by record_launch,
// which programs are started, which names are opened instead, and what is reported when neither works.

#include "platform/DesktopLauncher.h"

#include "EnvironmentWith.h"
#include "LaunchRecord.h"
#include "core/CommandLauncher.h"
#include "core/ExecLimits.h"
#include "platform/ChildProcess.h"
#include "platform/ProcessEnvironment.h"
#include "platform/SystemExecLimits.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The one record that the helper leaves in folder once it has run.
bool RecordArrives(const QString& folder)
{
    return QTest::qWaitFor([&] { return ReadLaunchRecords(folder).size() == 1; });
}

TLaunchRecord ReadRecord(const QString& folder)
{
    return ReadLaunchRecords(folder).value(0);
}

QByteArray OwnDescriptor(int fd)
{
    char target[4096];
    const ssize_t length =
        ::readlink(QByteArray("/proc/self/fd/" + QByteArray::number(fd)).constData(), target, sizeof target);
    return length > 0 ? QByteArray(target, length) : QByteArray();
}

void WriteFile(const QString& path, const QByteArray& content, QFile::Permissions extra = {})
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        qFatal("cannot write %s", qPrintable(path));
    file.write(content);
    file.setPermissions(file.permissions() | extra);
}

const QFile::Permissions kExecutable = QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther;

// The whole way from a command line's program part and parameter part to what launcher starts:
// the core splits the line, the launcher gets the program and its arguments.
std::optional<std::string> Launch(TLauncher& launcher, const std::string& programPart, const std::string& parameterPart,
                                  const TEnvironment& environment)
{
    const std::string command = parameterPart.empty() ? programPart : programPart + " " + parameterPart;
    return RunCommand(command, launcher, environment);
}

} // namespace

class TestDesktopLauncher : public QObject {
    Q_OBJECT

    QTemporaryDir FDir;
    QString FWork;   // the current directory of every test
    QString FHelper; // the recording helper, in a folder whose name holds a blank
    int FRecords = 0;

    // A fresh folder for the record, handed to the helper through the environment it is started with.
    QString NextRecord()
    {
        const QString folder = FDir.filePath(QString("record%1").arg(++FRecords));
        if (!QDir().mkpath(folder))
            qFatal("cannot make %s", qPrintable(folder));
        return folder;
    }

    // Programs and xdg-open are looked up in this PATH, which starts with the test's bin folder
    // (or another of the test's folders).
    std::unique_ptr<TEnvironment> RecordingInto(const QString& record, std::vector<std::string> parameters = {},
                                                const QString& bin = "bin")
    {
        const std::string path = FDir.filePath(bin).toStdString() + ":"
                                 + TLinuxProcessEnvironment().GetEnvironmentVariable("PATH").value_or("");
        return EnvironmentWith({"CMDFORM_RECORD_DIR=" + record.toStdString(), "PATH=" + path}, std::move(parameters));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(FDir.isValid());
        const QByteArray helper = ReadAll(RECORDER_BINARY);
        QVERIFY(helper.startsWith("\x7f"
                                  "ELF"));
        QVERIFY(QDir(FDir.path()).mkpath("tools dir") && QDir(FDir.path()).mkpath("bin")
                && QDir(FDir.path()).mkpath("failing-bin") && QDir(FDir.path()).mkpath("work/folder"));
        FHelper = FDir.filePath("tools dir/record-launch");
        WriteFile(FHelper, helper, kExecutable);
        WriteFile(FDir.filePath("bin/record-launch"), helper, kExecutable);
        WriteFile(FDir.filePath("bin/xdg-open"), helper, kExecutable);
        // xdg-open's status when no application could open the document.
        WriteFile(FDir.filePath("failing-bin/xdg-open"), "#!/bin/sh\nexit 4\n", kExecutable);
        FWork = FDir.filePath("work");
        WriteFile(FWork + "/tool", helper, kExecutable);
        WriteFile(FWork + "/notes.txt", "notes\n");
        WriteFile(FWork + "/script.sh", "#!/bin/sh\nexit 0\n");
        WriteFile(FWork + "/garbage", "neither a script nor a binary\n", kExecutable);
        QVERIFY(QDir::setCurrent(FWork));
        FWork = QDir::currentPath();
    }

    void programGetsExactArguments_data()
    {
        QTest::addColumn<QByteArray>("parameters");
        QTest::addColumn<QByteArrayList>("arguments");

        QTest::newRow("no parameters") << QByteArray("") << QByteArrayList{};
        QTest::newRow("words") << QByteArray("a  b\tc ") << QByteArrayList{"a", "b", "c"};
        QTest::newRow("quoted blanks and an empty argument")
            << QByteArray("\"a b\" \"\" c") << QByteArrayList{"a b", "", "c"};
        QTest::newRow("doubled quote inside quotes") << QByteArray("\"5\"\" disk\"") << QByteArrayList{"5\" disk"};
        QTest::newRow("shell characters arrive literally")
            << QByteArray("$(touch pwned) `touch pwned` ; touch pwned | * ~ && > pwned '$HOME' \\")
            << QByteArrayList{"$(touch", "pwned)", "`touch", "pwned`", ";",     "touch",   "pwned", "|",
                              "*",       "~",      "&&",     ">",      "pwned", "'$HOME'", "\\"};
        QTest::newRow("high bytes and a line feed")
            << QByteArray("\xff\x80 \"\x82 \xa0\" a\nb") << QByteArrayList{"\xff\x80", "\x82 \xa0", "a\nb"};
    }

    void programGetsExactArguments()
    {
        QFETCH(QByteArray, parameters);
        QFETCH(QByteArrayList, arguments);
        const QString record = NextRecord();
        TDesktopLauncher launcher([](const QUrl& url, const TEnvironment&) {
            qWarning() << "opened" << url;
            return false;
        });

        const auto failure =
            Launch(launcher, "\"" + FHelper.toStdString() + "\"", parameters.toStdString(), *RecordingInto(record));
        QVERIFY2(!failure, failure ? failure->c_str() : "");
        QVERIFY(RecordArrives(record));
        QCOMPARE(ReadRecord(record).Args, arguments);
        QVERIFY(!QFile::exists(FWork + "/pwned"));
    }

    // The program is started as a shell would start it in the background, whatever cmdform's own
    // state: a terminal cmdform was started from once fed the program the lines typed after.
    void programRunsDetachedWithTheProcessState()
    {
        // A descriptor that is not closed on exec must still not reach the program.
        const int leaked = ::dup2(::open("/dev/null", O_RDONLY), 77);
        QCOMPARE(leaked, 77);
        const QString record = NextRecord();
        // Ignored and blocked signals would survive the exec.
        const struct sigaction ignore = [] {
            struct sigaction action{};
            action.sa_handler = SIG_IGN;
            return action;
        }();
        struct sigaction pipeAction{}, hangUpAction{};
        ::sigaction(SIGPIPE, &ignore, &pipeAction);
        ::sigaction(SIGHUP, &ignore, &hangUpAction);
        sigset_t blocked, mask;
        sigemptyset(&blocked);
        sigaddset(&blocked, SIGUSR1);
        ::sigprocmask(SIG_BLOCK, &blocked, &mask);

        TDesktopLauncher launcher;
        const auto failure =
            Launch(launcher, "\"" + FHelper.toStdString() + "\"", "x", *RecordingInto(record, {"5\" disk", "$(id)"}));
        ::sigprocmask(SIG_SETMASK, &mask, nullptr);
        ::sigaction(SIGPIPE, &pipeAction, nullptr);
        ::sigaction(SIGHUP, &hangUpAction, nullptr);
        ::close(leaked);
        QVERIFY2(!failure, failure ? failure->c_str() : "");
        QVERIFY(RecordArrives(record));
        const TLaunchRecord child = ReadRecord(record);

        QCOMPARE(child.Variable("1"), QByteArray("5\" disk"));
        QCOMPARE(child.Variable("2*"), QByteArray("\"$(id)\" "));
        QCOMPARE(child.Directory, FWork.toLocal8Bit());
        QCOMPARE(child.Descriptors.value(0), QByteArray("/dev/null"));
        for (int fd = 1; fd <= 2; ++fd)
            QCOMPARE(child.Descriptors.value(fd), OwnDescriptor(fd));
        QCOMPARE(child.BlockedSignals, QByteArray("0000000000000000"));
        QCOMPARE(child.IgnoredSignals, QByteArray("0000000000000000"));
        QVERIFY(!child.Descriptors.contains(77));
        QVERIFY(child.Stat.size() > 3);
        QVERIFY(child.Stat[1].toInt() != ::getpid());  // not our child: it outlives us
        QVERIFY(child.Stat[3].toInt() != ::getsid(0)); // a session of its own
        QCOMPARE(::waitpid(-1, nullptr, WNOHANG), -1); // and no child of ours is left to reap
        QCOMPARE(errno, ECHILD);
    }

    // cmdform started with its standard streams closed: the program finds /dev/null on each
    // instead of whatever cmdform opened under their numbers.
    void programGetsStandardStreamsThatWereClosed()
    {
        const QString record = NextRecord();
        std::fflush(stdout);
        std::fflush(stderr);
        const int output = ::dup(1);
        const int errors = ::dup(2);
        ::close(1);
        ::close(2);
        TDesktopLauncher launcher;
        const auto failure = Launch(launcher, "\"" + FHelper.toStdString() + "\"", "", *RecordingInto(record));
        ::dup2(output, 1);
        ::dup2(errors, 2);
        ::close(output);
        ::close(errors);
        QVERIFY2(!failure, failure ? failure->c_str() : "");
        QVERIFY(RecordArrives(record));
        const TLaunchRecord child = ReadRecord(record);
        for (int fd = 0; fd <= 2; ++fd)
            QCOMPARE(child.Descriptors.value(fd), QByteArray("/dev/null"));
    }

    // A watched program is cmdform's child in a session of its own. On the output window's
    // terminal it is told so; on pipes (--show-errors) it gets what a plain start gives it, only
    // its output and errors go to cmdform: a program that opens windows runs as it would alone.
    void watchedProgramGetsItsStreams_data()
    {
        QTest::addColumn<int>("streams");
        QTest::addColumn<QByteArray>("input");  // where fd 0 leads, its start
        QTest::addColumn<QByteArray>("output"); // fd 1
        QTest::addColumn<QByteArray>("term");
        QTest::addColumn<QByteArray>("pager");
        QTest::newRow("terminal") << int(TWatchedStreams::Terminal) << QByteArray("/dev/pts/")
                                  << QByteArray("/dev/pts/") << QByteArray("xterm-256color") << QByteArray("cat");
        QTest::newRow("pipes") << int(TWatchedStreams::Pipes) << QByteArray("/dev/null") << QByteArray("pipe:")
                               << QByteArray("dumb") << QByteArray("");
    }

    void watchedProgramGetsItsStreams()
    {
        QFETCH(int, streams);
        QFETCH(QByteArray, input);
        QFETCH(QByteArray, output);
        QFETCH(QByteArray, term);
        QFETCH(QByteArray, pager);
        const QString record = NextRecord();
        const TEnvironment environment({"TERM=dumb", "CMDFORM_RECORD_DIR=" + record.toStdString()}, {"v w"});
        TDesktopLauncher launcher;
        // The child starts in cmdform's memory: cmdform's ignored and blocked signals and a
        // descriptor left open on exec must not reach it all the same.
        const int leaked = ::dup2(::open("/dev/null", O_RDONLY), 77);
        struct sigaction ignore{}, pipeAction{};
        ignore.sa_handler = SIG_IGN;
        ::sigaction(SIGPIPE, &ignore, &pipeAction);
        sigset_t blocked, mask;
        sigemptyset(&blocked);
        sigaddset(&blocked, SIGUSR1);
        ::sigprocmask(SIG_BLOCK, &blocked, &mask);
        const TWatchedStart start =
            RunCommandWatched('"' + FHelper.toStdString() + "\" x", launcher, environment, TWatchedStreams(streams));
        ::sigprocmask(SIG_SETMASK, &mask, nullptr);
        ::sigaction(SIGPIPE, &pipeAction, nullptr);
        ::close(leaked);
        QVERIFY2(!start.Failure, start.Failure ? start.Failure->c_str() : "");
        QVERIFY(start.Child);
        TChildProcess child = *start.Child;
        QVERIFY(RecordArrives(record));
        QCOMPARE(::waitpid(child.Pid, nullptr, 0), child.Pid);
        CloseChildDescriptors(child);
        const TLaunchRecord run = ReadRecord(record);
        QCOMPARE(run.Args, QByteArrayList{"x"});
        QVERIFY2(run.Descriptors.value(0).startsWith(input), run.Descriptors.value(0).constData());
        QVERIFY2(run.Descriptors.value(1).startsWith(output), run.Descriptors.value(1).constData());
        QVERIFY2(run.Descriptors.value(2).startsWith("pipe:"), run.Descriptors.value(2).constData());
        QCOMPARE(run.Variable("TERM"), term);
        QCOMPARE(run.Variable("PAGER"), pager);
        QCOMPARE(run.Variable("1"), QByteArray("v w"));
        QCOMPARE(run.Directory, FWork.toLocal8Bit());
        QCOMPARE(run.Stat[1].toInt(), ::getpid());     // cmdform's child, which it reaps
        QCOMPARE(run.Stat[3].toInt(), int(child.Pid)); // the leader of a session of its own
        QCOMPARE(run.IgnoredSignals, QByteArray("0000000000000000"));
        QCOMPARE(run.BlockedSignals, QByteArray("0000000000000000"));
        QVERIFY(!run.Descriptors.contains(77));
    }

    // Documents went to QDesktopServices, whose xdg-open saw only the process environment; the
    // parameters are no longer written there, so xdg-open is started here with them.
    void documentGoesToXdgOpenWithTheParameters()
    {
        const QString record = NextRecord();
        const auto failure = TDesktopLauncher().Open("notes.txt", {}, *RecordingInto(record, {"v w"}));
        QVERIFY2(!failure, failure ? failure->c_str() : "");
        QVERIFY(RecordArrives(record));
        const TLaunchRecord opener = ReadRecord(record);
        QCOMPARE(opener.Args, QByteArrayList{QUrl::fromLocalFile(FWork + "/notes.txt").toEncoded()});
        QCOMPARE(opener.Variable("1"), QByteArray("v w"));
        QCOMPARE(opener.Variable("1*"), QByteArray("\"v w\" "));
    }

    // The whole way from the command line: the quotes keep the URL one program part, and the
    // desktop's opener gets it escaped.
    void urlWithBlanksReachesXdgOpenEscaped()
    {
        const QString record = NextRecord();
        TDesktopLauncher launcher;
        const auto failure = RunCommand("\"https://duckduckgo.com/?q=qt 6\"", launcher, *RecordingInto(record));
        QVERIFY2(!failure, failure ? failure->c_str() : "");
        QVERIFY(RecordArrives(record));
        QCOMPARE(ReadRecord(record).Args, QByteArrayList{"https://duckduckgo.com/?q=qt%206"});
    }

    // xdg-open's failure was reported as success: no box, and the dialog closed.
    void failedXdgOpenIsReported()
    {
        const QString record = NextRecord();
        const auto failure = TDesktopLauncher().Open("notes.txt", {}, *RecordingInto(record, {}, "failing-bin"));
        QCOMPARE(QByteArray::fromStdString(failure.value_or("")),
                 QByteArray("Cannot run \"notes.txt\": it is not a program, and no application to open it could be "
                            "started"));
    }

    void commandLineTheSystemCannotTakeIsRefused_data()
    {
        QTest::addColumn<QByteArray>("parameters");
        QTest::addColumn<QString>("refusal"); // a regular expression; empty when the program starts

        const QString program = "^Cannot run \"record-launch\": ";
        QTest::newRow("longest argument the system takes is started") << QByteArray(131071, 'x') << QString();
        QTest::newRow("one byte more is refused")
            << QByteArray(131072, 'x')
            << program + "an argument takes 131073 bytes, more than the system allows for one \\(131072\\)$";
        QTest::newRow("arguments beyond the total are refused")
            << QByteArray("a ").repeated(700000)
            << program + "the command line takes (\\d+) bytes, more than the system allows \\((\\d+)\\)$";
    }

    void commandLineTheSystemCannotTakeIsRefused()
    {
        QFETCH(QByteArray, parameters);
        QFETCH(QString, refusal);
        const QString record = NextRecord();

        TDesktopLauncher launcher;
        const auto failure = Launch(launcher, "record-launch", parameters.toStdString(), *RecordingInto(record));
        if (refusal.isEmpty()) {
            QVERIFY2(!failure, failure ? failure->c_str() : "");
            QVERIFY(RecordArrives(record));
            QCOMPARE(ReadRecord(record).Args, QByteArrayList{parameters});
            return;
        }
        QVERIFY(failure);
        const QRegularExpressionMatch match = QRegularExpression(refusal).match(QString::fromStdString(*failure));
        QVERIFY2(match.hasMatch(), failure->c_str());
        if (match.lastCapturedIndex() == 2) {
            QVERIFY(match.captured(1).toULongLong() > match.captured(2).toULongLong());
            QCOMPARE(match.captured(2).toULongLong(), qulonglong(SystemExecLimits().Total));
        }
        QVERIFY(ReadLaunchRecords(record).isEmpty());
    }

    void startsOpensOrReports_data()
    {
        QTest::addColumn<QByteArray>("program");
        QTest::addColumn<QByteArray>("parameters");
        QTest::addColumn<bool>("openerWorks");
        QTest::addColumn<bool>("started");
        QTest::addColumn<QString>("opened");
        QTest::addColumn<QByteArray>("error");

        const QString work = QDir::currentPath();
        auto file = [&](const char* name) { return QString(QUrl::fromLocalFile(work + "/" + name).toEncoded()); };
        const QByteArray noArguments =
            "it is no program, and a document or URL is opened without arguments; the command line gives it some";

        QTest::newRow("program in PATH is started")
            << QByteArray("record-launch") << QByteArray("p") << true << true << "" << QByteArray();
        QTest::newRow("relative path is started")
            << QByteArray("./tool") << QByteArray("p") << true << true << "" << QByteArray();
        QTest::newRow("quoted absolute path is started")
            << ("\"" + FHelper.toLocal8Bit() + "\"") << QByteArray("p") << true << true << "" << QByteArray();
        QTest::newRow("document is opened")
            << QByteArray("notes.txt") << QByteArray() << true << false << file("notes.txt") << QByteArray();
        QTest::newRow("folder is opened")
            << QByteArray("folder") << QByteArray() << true << false << file("folder") << QByteArray();
        QTest::newRow("file that is not executable is opened")
            << QByteArray("./notes.txt") << QByteArray() << true << false << file("notes.txt") << QByteArray();
        QTest::newRow("URL with a scheme is opened") << QByteArray("https://example.org/a?b=1") << QByteArray() << true
                                                     << false << "https://example.org/a?b=1" << QByteArray();
        QTest::newRow("mail URL is opened") << QByteArray("mailto:someone@example.org") << QByteArray() << true << false
                                            << "mailto:someone@example.org" << QByteArray();
        // Such a URL used to be taken for a missing program: "No such file or directory".
        QTest::newRow("URL with a blank is opened with the blank escaped")
            << QByteArray("\"https://duckduckgo.com/?q=qt 6\"") << QByteArray() << true << false
            << "https://duckduckgo.com/?q=qt%206" << QByteArray();
        QTest::newRow("URL keeps its escapes, a percent that starts none is escaped")
            << QByteArray("\"https://example.org/a%2Fb?q=100% sure\"") << QByteArray() << true << false
            << "https://example.org/a%2Fb?q=100%25%20sure" << QByteArray();
        QTest::newRow("URL with quotes and accented letters is opened escaped")
            << QByteArray("\"https://example.org/?q=\"\"Caf\xc3\xa9\"\" & co\"") << QByteArray() << true << false
            << "https://example.org/?q=%22Caf%C3%A9%22%20&%20co" << QByteArray();

        // A bare name not in PATH went to xdg-open as a file of the current folder, its
        // arguments dropped: a program that is missing is said to be.
        QTest::newRow("missing program") << QByteArray("cmdform-no-such-program") << QByteArray("p") << true << false
                                         << ""
                                         << QByteArray("Cannot run \"cmdform-no-such-program\": not found in PATH");
        QTest::newRow("missing program without arguments")
            << QByteArray("cmdform-no-such-program") << QByteArray() << true << false << ""
            << QByteArray("Cannot run \"cmdform-no-such-program\": not found in PATH");
        QTest::newRow("executable outside PATH without a slash is not run, nor opened")
            << QByteArray("tool") << QByteArray("p") << true << false << ""
            << QByteArray(
                   "Cannot run \"tool\": not found in PATH; ./tool is the program of that name in the current folder");
        QTest::newRow("document of the current folder with arguments is no program")
            << QByteArray("notes.txt") << QByteArray("p") << true << false << ""
            << QByteArray("Cannot run \"notes.txt\": not found in PATH");
        QTest::newRow("name with a colon and arguments is no URL")
            << QByteArray("note:") << QByteArray("draft") << true << false << ""
            << QByteArray("Cannot run \"note:\": not found in PATH");
        QTest::newRow("name with a blank after its colon is no URL")
            << QByteArray("\"note: draft\"") << QByteArray() << true << false << ""
            << QByteArray("Cannot run \"note: draft\": not found in PATH");
        QTest::newRow("name with blanks and no scheme is no URL")
            << QByteArray("\"no such program\"") << QByteArray() << true << false << ""
            << QByteArray("Cannot run \"no such program\": not found in PATH");
        QTest::newRow("document path with arguments is refused, not opened without them")
            << QByteArray("./notes.txt") << QByteArray("p") << true << false << ""
            << "Cannot run \"./notes.txt\": " + noArguments;
        QTest::newRow("URL with arguments is refused, not opened without them")
            << QByteArray("https://example.org/") << QByteArray("p") << true << false << ""
            << "Cannot run \"https://example.org/\": " + noArguments;
        // A script without its execute bit used to open in an editor.
        QTest::newRow("script without the execute bit is refused")
            << QByteArray("./script.sh") << QByteArray() << true << false << ""
            << QByteArray("Cannot run \"./script.sh\": it is not executable (chmod +x ./script.sh)");
        QTest::newRow("missing path") << QByteArray("./no-such-tool") << QByteArray("p") << true << false << ""
                                      << QByteArray("Cannot run \"./no-such-tool\": No such file or directory");
        QTest::newRow("executable that the system cannot execute")
            << QByteArray("./garbage") << QByteArray("p") << true << false << ""
            << QByteArray("Cannot run \"./garbage\": Exec format error");
        QTest::newRow("document without an application to open it")
            << QByteArray("./notes.txt") << QByteArray() << false << false << file("notes.txt")
            << QByteArray("Cannot run \"./notes.txt\": it is not a program, and no application to open it could be "
                          "started");
        QTest::newRow("empty program part") << QByteArray("") << QByteArray("p") << true << false << ""
                                            << QByteArray("Cannot run \"\": the command line names no program");
        QTest::newRow("quoted empty program") << QByteArray("\"\"") << QByteArray("p") << true << false << ""
                                              << QByteArray("Cannot run \"\": the command line names no program");
        // Two quotes in a row inside a quoted name are one quote of the name, as in an argument;
        // the name ends at the first blank outside the quotes, and what follows is an argument.
        QTest::newRow("quotes that leave a name and an argument")
            << QByteArray("\"a\"\"\"b c\"") << QByteArray("p") << true << false << ""
            << QByteArray("Cannot run \"a\"b\": not found in PATH");
        QTest::newRow("NUL byte would cut the program name short")
            << QByteArray("./tool\0x", 8) << QByteArray("p") << true << false << ""
            << QByteArray("Cannot run \"./tool\0x\": the command line holds a NUL byte", 56);
    }

    void startsOpensOrReports()
    {
        QFETCH(QByteArray, program);
        QFETCH(QByteArray, parameters);
        QFETCH(bool, openerWorks);
        QFETCH(bool, started);
        QFETCH(QString, opened);
        QFETCH(QByteArray, error);
        const QString record = NextRecord();
        QStringList openedUrls;
        TDesktopLauncher launcher([&](const QUrl& url, const TEnvironment&) {
            openedUrls << QString(url.toEncoded());
            return openerWorks;
        });

        const std::optional<std::string> failure =
            Launch(launcher, program.toStdString(), parameters.toStdString(), *RecordingInto(record));
        QCOMPARE(QByteArray::fromStdString(failure.value_or("")), error);
        QCOMPARE(openedUrls, opened.isEmpty() ? QStringList() : QStringList{opened});
        if (started) {
            QVERIFY(RecordArrives(record));
            QCOMPARE(ReadRecord(record).Args, QByteArrayList{parameters});
        } else {
            QVERIFY(QDir(record).isEmpty());
        }
    }
};

QTEST_MAIN(TestDesktopLauncher)
#include "tst_desktoplauncher.moc"
