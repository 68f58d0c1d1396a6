#include "platform/DesktopLauncher.h"

#include "core/Environment.h"
#include "core/TerminalVariables.h"
#include "core/Translation.h"
#include "core/UrlEscape.h"
#include "platform/ChildProcess.h"
#include "platform/DetachedProcess.h"
#include "platform/SystemExecLimits.h"

#include <QDesktopServices>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QUrl>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::string NoArgumentsForDocuments()
{
    return TranslatedText("Launcher", "it is no program, and a document or URL is opened without arguments; the "
                                      "command line gives it some");
}

// Qt works on names decoded from the locale's encoding; a name that does not come back as the
// same bytes could reach a different file, so it is not looked up at all.
std::optional<QString> DecodedName(const std::string& name)
{
    QString decoded = QFile::decodeName(QByteArray::fromStdString(name));
    if (QFile::encodeName(decoded).toStdString() != name)
        return std::nullopt;
    return decoded;
}

bool IsExecutableFile(const std::string& path)
{
    struct stat status{};
    return ::stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode) && ::access(path.c_str(), X_OK) == 0;
}

// Looked up in the PATH the started program gets, which need not be cmdform's own. As Qt does
// with the process's PATH, empty entries are skipped; without any entry nothing is found (an
// empty list would make Qt read the process's PATH instead).
QString FindExecutable(const QString& name, const TEnvironment& environment)
{
    const std::optional<std::string> path = environment.Variable("PATH");
    if (!path)
        return {};
    const QStringList folders = QFile::decodeName(QByteArray::fromStdString(*path)).split(u':', Qt::SkipEmptyParts);
    if (folders.isEmpty())
        return {};
    return QStandardPaths::findExecutable(name, folders);
}

std::optional<std::string> FindInPath(const std::string& program, const TEnvironment& environment)
{
    const std::optional<QString> name = DecodedName(program);
    if (!name)
        return std::nullopt;
    const QString found = FindExecutable(*name, environment);
    if (found.isEmpty())
        return std::nullopt;
    return QFile::encodeName(found).toStdString();
}

bool Exists(const std::string& path)
{
    struct stat status{};
    return ::stat(path.c_str(), &status) == 0;
}

// A regular file that starts with "#!" is a script meant to run; opening it would show its text.
bool IsScript(const std::string& path)
{
    struct stat status{};
    if (::stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode))
        return false;
    QFile file(QFile::decodeName(QByteArray::fromStdString(path)));
    return file.open(QIODevice::ReadOnly) && file.read(2) == "#!";
}

// The name as a shell takes it, for the command the user may copy.
std::string ShellWord(const std::string& name)
{
    const bool plain = !name.empty()
                       && name.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ"
                                                 "0123456789_-+./:@%,=")
                              == std::string::npos;
    if (plain)
        return name;
    std::string quoted = "'";
    for (char c : name)
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

bool IsFolder(const std::string& path)
{
    struct stat status{};
    return ::stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

// A bare name is looked up in PATH alone; one that names a program of the current folder is
// told how to reach it.
std::string NotFoundInPath(const std::string& program)
{
    if (IsExecutableFile(program))
        return CannotRun(program, WithArguments(TranslatedText("Launcher", "not found in PATH; ./%1 is the program "
                                                                           "of that name in the current folder"),
                                                {program}));
    return CannotRun(program, TranslatedText("Launcher", "not found in PATH"));
}

std::string NotExecutable(const std::string& program)
{
    return CannotRun(
        program, WithArguments(TranslatedText("Launcher", "it is not executable (chmod +x %1)"), {ShellWord(program)}));
}

// A URL is written as people write it, blanks and all ("https://duckduckgo.com/?q=qt 6"): the
// bytes a URL may not hold bare are escaped before it is parsed. Characters of the locale are
// escaped as UTF-8, the encoding URLs use. Without a scheme the text is no URL, nor is a name
// whose colon a blank follows ("note: draft"), which reads as a missing program's name.
std::optional<QUrl> UrlWithScheme(const std::string& text)
{
    const QByteArray utf8 = QString::fromLocal8Bit(QByteArray::fromStdString(text)).toUtf8();
    QUrl url = QUrl::fromEncoded(QByteArray::fromStdString(EscapeUrl(utf8.toStdString())), QUrl::StrictMode);
    if (!url.isValid() || url.scheme().isEmpty())
        return std::nullopt;
    // Nothing after the colon ("note:") is no URL either.
    const size_t colon = static_cast<size_t>(url.scheme().size());
    if (colon + 1 >= text.size() || (text[colon] == ':' && (text[colon + 1] == ' ' || text[colon + 1] == '\t')))
        return std::nullopt;
    return url;
}

// An existing file or folder as a file URL.
std::optional<QUrl> FileUrl(const std::string& path)
{
    const std::optional<QString> name = DecodedName(path);
    if (!name)
        return std::nullopt;
    return QUrl::fromLocalFile(QFileInfo(*name).absoluteFilePath());
}

// How long a detached xdg-open is waited for: the desktop's openers hand the document on and
// return at once, with a status that says whether it could be opened. Outside a desktop
// environment xdg-open runs the application itself, which is then taken as started.
constexpr std::chrono::milliseconds kOpenerPatience(2000);

// Starts the file at path with arguments and as much of the environment as fits beside them:
// detached (waiting up to patience for its status), or as a watched child stored where watch
// says when that is given.
std::optional<std::string> StartWithin(const std::string& path, const std::vector<std::string>& arguments,
                                       const TEnvironment& environment, const TDesktopLauncher::TWatch* watch = nullptr,
                                       std::chrono::milliseconds patience = std::chrono::milliseconds(0))
{
    const TExecLimits limits = SystemExecLimits();
    if (std::optional<std::string> refusal = OversizedCommandLine(path, arguments, limits))
        return refusal;
    const size_t budget = limits.Total - CommandLineSize(path, arguments);
    if (!watch)
        return StartDetached(path, arguments, environment.Block(budget, limits.String), patience);
    std::variant<TChildProcess, std::string> started = std::string();
    if (watch->Streams == TWatchedStreams::Terminal) {
        // On the output window's terminal the program is told about it.
        const size_t terminalBudget = budget > TerminalVariablesSize() ? budget - TerminalVariablesSize() : 0;
        const std::vector<std::string> block = WithTerminalVariables(environment.Block(terminalBudget, limits.String));
        started = StartChild(path, arguments, block, TChildStreams::Terminal);
    } else {
        started = StartChild(path, arguments, environment.Block(budget, limits.String), TChildStreams::Pipes);
    }
    if (auto* failure = std::get_if<std::string>(&started))
        return *failure;
    *watch->Child = std::get<TChildProcess>(started);
    return std::nullopt;
}

std::vector<std::string> XdgOpenArguments(const QUrl& url)
{
    return {"xdg-open", url.toEncoded().toStdString()};
}

// xdg-open is what QDesktopServices would run, but started here it gets the published variables,
// which are not in the process environment.
bool OpenWithDesktop(const QUrl& url, const TEnvironment& environment)
{
    const QString opener = FindExecutable(QStringLiteral("xdg-open"), environment);
    if (opener.isEmpty())
        return QDesktopServices::openUrl(url);
    return !StartWithin(QFile::encodeName(opener).toStdString(), XdgOpenArguments(url), environment, nullptr,
                        kOpenerPatience);
}

bool HoldsNulByte(const std::string& program, const std::vector<std::string>& arguments)
{
    const auto holdsNul = [](const std::string& text) { return text.find('\0') != std::string::npos; };
    return holdsNul(program) || std::any_of(arguments.begin(), arguments.end(), holdsNul);
}

// What exec hands the program: its name as the command line gives it, then the arguments.
std::vector<std::string> ArgumentVector(const std::string& program, const std::vector<std::string>& arguments)
{
    std::vector<std::string> argv{program};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    return argv;
}

} // namespace

std::optional<std::string> MissingProgram(const std::string& program, const TEnvironment& environment)
{
    const bool isPath = program.find('/') != std::string::npos;
    if (Exists(program) || (!isPath && FindInPath(program, environment)) || UrlWithScheme(program))
        return std::nullopt;
    return isPath ? CannotRun(program, std::strerror(ENOENT)) : NotFoundInPath(program);
}

TDesktopLauncher::TDesktopLauncher(TOpener opener) : FOpener(std::move(opener)), FOwnOpener(!FOpener)
{
    if (!FOpener)
        FOpener = OpenWithDesktop;
}

std::optional<std::string> TDesktopLauncher::Open(const std::string& program, const std::vector<std::string>& arguments,
                                                  const TEnvironment& environment)
{
    return Start(program, arguments, environment, nullptr);
}

TWatchedStart TDesktopLauncher::OpenWatched(const std::string& program, const std::vector<std::string>& arguments,
                                            const TEnvironment& environment, TWatchedStreams streams)
{
    TWatchedStart start;
    const TWatch watch{&start.Child, streams};
    start.Failure = Start(program, arguments, environment, &watch);
    return start;
}

std::optional<std::string> TDesktopLauncher::Start(const std::string& program,
                                                   const std::vector<std::string>& arguments,
                                                   const TEnvironment& environment, const TWatch* watch)
{
    // A NUL byte would silently cut an argument short: the program would get another command.
    if (HoldsNulByte(program, arguments))
        return CannotRun(program, TranslatedText("Launcher", "the command line holds a NUL byte"));
    const bool withArguments = !arguments.empty();
    const bool isPath = program.find('/') != std::string::npos;
    if (isPath && IsExecutableFile(program))
        return Run(program, program, arguments, environment, watch);
    if (!isPath) {
        if (const std::optional<std::string> found = FindInPath(program, environment))
            return Run(program, *found, arguments, environment, watch);
    }
    // A bare name is a program: only on its own may it name a document of the current folder.
    if (Exists(program) && (isPath || !withArguments)) {
        if (IsScript(program))
            return NotExecutable(program);
        if (withArguments && IsFolder(program))
            return CannotRun(program, TranslatedText("Launcher", "it is a folder, not a program"));
        if (withArguments)
            return CannotRun(program, NoArgumentsForDocuments());
        if (const std::optional<QUrl> url = FileUrl(program))
            return OpenAsDocument(program, *url, environment, watch);
    }
    if (const std::optional<QUrl> url = UrlWithScheme(program); url && !Exists(program)) {
        if (withArguments)
            return CannotRun(program, NoArgumentsForDocuments());
        return OpenAsDocument(program, *url, environment, watch);
    }
    return isPath ? CannotRun(program, std::strerror(ENOENT)) : NotFoundInPath(program);
}

std::optional<std::string> TDesktopLauncher::Run(const std::string& program, const std::string& path,
                                                 const std::vector<std::string>& arguments,
                                                 const TEnvironment& environment, const TWatch* watch)
{
    if (const std::optional<std::string> reason =
            StartWithin(path, ArgumentVector(program, arguments), environment, watch))
        return CannotRun(program, *reason);
    return std::nullopt;
}

std::optional<std::string> TDesktopLauncher::OpenAsDocument(const std::string& program, const QUrl& url,
                                                            const TEnvironment& environment, const TWatch* watch)
{
    if (OpenDocument(url, environment, watch))
        return std::nullopt;
    return CannotRun(program, TranslatedText("Launcher", "it is not a program, and no application to open it "
                                                         "could be started"));
}

// Watched, the desktop's own xdg-open is started as the watched child, so its messages and
// status are what the output window shows; any other opener has no process to show.
bool TDesktopLauncher::OpenDocument(const QUrl& url, const TEnvironment& environment, const TWatch* watch)
{
    if (watch && FOwnOpener) {
        const QString opener = FindExecutable(QStringLiteral("xdg-open"), environment);
        if (!opener.isEmpty())
            return !StartWithin(QFile::encodeName(opener).toStdString(), XdgOpenArguments(url), environment, watch);
    }
    return FOpener(url, environment);
}
