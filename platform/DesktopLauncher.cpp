#include "platform/DesktopLauncher.h"

#include "core/CommandArguments.h"
#include "core/Environment.h"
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
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::string CannotRun(const std::string& program, const std::string& reason)
{
    return "Cannot run \"" + program + "\": " + reason;
}

// Qt works on names decoded from the locale's encoding; a name that does not come back as the
// same bytes could reach a different file, so it is not looked up at all.
std::optional<QString> DecodedName(const std::string& name)
{
    const QString decoded = QFile::decodeName(QByteArray::fromStdString(name));
    if (QFile::encodeName(decoded).toStdString() != name)
        return std::nullopt;
    return decoded;
}

bool IsExecutableFile(const std::string& path)
{
    struct stat status {};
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

std::optional<std::string> FindProgram(const std::string& program, const TEnvironment& environment)
{
    if (program.find('/') != std::string::npos)
        return IsExecutableFile(program) ? std::optional(program) : std::nullopt;
    const std::optional<QString> name = DecodedName(program);
    if (!name)
        return std::nullopt;
    const QString found = FindExecutable(*name, environment);
    if (found.isEmpty())
        return std::nullopt;
    return QFile::encodeName(found).toStdString();
}

// A URL is written as people write it, blanks and all ("https://duckduckgo.com/?q=qt 6"): the
// bytes a URL may not hold bare are escaped before it is parsed. Characters of the locale are
// escaped as UTF-8, the encoding URLs use. Without a scheme the text is no URL, nor is a name
// whose colon a blank follows ("note: draft"), which reads as a missing program's name.
std::optional<QUrl> UrlWithScheme(const std::string& text)
{
    const QByteArray utf8 = QString::fromLocal8Bit(QByteArray::fromStdString(text)).toUtf8();
    const QUrl url = QUrl::fromEncoded(QByteArray::fromStdString(EscapeUrl(utf8.toStdString())), QUrl::StrictMode);
    if (!url.isValid() || url.scheme().isEmpty())
        return std::nullopt;
    const size_t colon = static_cast<size_t>(url.scheme().size());
    if (colon + 1 < text.size() && text[colon] == ':' && (text[colon + 1] == ' ' || text[colon + 1] == '\t'))
        return std::nullopt;
    return url;
}

// An existing file or folder as a file URL, or a text that is a URL with a scheme.
std::optional<QUrl> DocumentUrl(const std::string& program)
{
    struct stat status {};
    if (::stat(program.c_str(), &status) == 0) {
        const std::optional<QString> name = DecodedName(program);
        if (!name)
            return std::nullopt;
        return QUrl::fromLocalFile(QFileInfo(*name).absoluteFilePath());
    }
    return UrlWithScheme(program);
}

// Starts the file at path with arguments and as much of the environment as fits beside them:
// detached, or as a watched child stored in watched when that is given.
std::optional<std::string> StartWithin(const std::string& path, const std::vector<std::string>& arguments,
                                       const TEnvironment& environment,
                                       std::optional<TChildProcess>* watched = nullptr)
{
    const TExecLimits limits = SystemExecLimits();
    if (std::optional<std::string> refusal = OversizedCommandLine(path, arguments, limits))
        return refusal;
    const size_t budget = limits.Total - CommandLineSize(path, arguments);
    const std::vector<std::string> block = environment.Block(budget, limits.String);
    if (!watched)
        return StartDetached(path, arguments, block);
    std::variant<TChildProcess, std::string> started = StartChild(path, arguments, block);
    if (auto* failure = std::get_if<std::string>(&started))
        return *failure;
    *watched = std::get<TChildProcess>(started);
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
    return !StartWithin(QFile::encodeName(opener).toStdString(), XdgOpenArguments(url), environment);
}

bool HoldsNulByte(const std::vector<std::string>& arguments)
{
    return std::any_of(arguments.begin(), arguments.end(),
                       [](const std::string& argument) { return argument.find('\0') != std::string::npos; });
}

} // namespace

TDesktopLauncher::TDesktopLauncher(TOpener opener) : FOpener(std::move(opener)), FOwnOpener(!FOpener)
{
    if (!FOpener)
        FOpener = OpenWithDesktop;
}

std::optional<std::string> TDesktopLauncher::Open(const std::string& programPart, const std::string& parameterPart,
                                                  const TEnvironment& environment)
{
    return Launch(programPart, parameterPart, environment, nullptr);
}

TWatchedStart TDesktopLauncher::OpenWatched(const std::string& programPart, const std::string& parameterPart,
                                            const TEnvironment& environment)
{
    TWatchedStart start;
    start.Failure = Launch(programPart, parameterPart, environment, &start.Child);
    return start;
}

std::optional<std::string> TDesktopLauncher::Launch(const std::string& programPart, const std::string& parameterPart,
                                                    const TEnvironment& environment,
                                                    std::optional<TChildProcess>* watched)
{
    const std::vector<std::string> names = SplitArguments(programPart);
    if (names.empty() || names[0].empty())
        return CannotRun("", "the command line names no program");
    if (names.size() > 1)
        return CannotRun(programPart, "its quotes leave more than one program name");

    std::vector<std::string> arguments = names;
    const std::vector<std::string> parameters = SplitArguments(parameterPart);
    arguments.insert(arguments.end(), parameters.begin(), parameters.end());
    return Start(names[0], arguments, environment, watched);
}

std::optional<std::string> TDesktopLauncher::Start(const std::string& program,
                                                   const std::vector<std::string>& arguments,
                                                   const TEnvironment& environment,
                                                   std::optional<TChildProcess>* watched)
{
    // A NUL byte would silently cut an argument short: the program would get another command.
    if (HoldsNulByte(arguments))
        return CannotRun(program, "the command line holds a NUL byte");
    if (const std::optional<std::string> path = FindProgram(program, environment)) {
        if (const std::optional<std::string> reason = StartWithin(*path, arguments, environment, watched))
            return CannotRun(program, *reason);
        return std::nullopt;
    }
    if (const std::optional<QUrl> url = DocumentUrl(program)) {
        if (OpenDocument(*url, environment, watched))
            return std::nullopt;
        return CannotRun(program, "it is not a program, and no application to open it could be started");
    }
    return CannotRun(program, std::strerror(ENOENT));
}

// Watched, the desktop's own xdg-open is started as the watched child, so its messages and
// status are what the output window shows; any other opener has no process to show.
bool TDesktopLauncher::OpenDocument(const QUrl& url, const TEnvironment& environment,
                                    std::optional<TChildProcess>* watched)
{
    if (watched && FOwnOpener) {
        const QString opener = FindExecutable(QStringLiteral("xdg-open"), environment);
        if (!opener.isEmpty())
            return !StartWithin(QFile::encodeName(opener).toStdString(), XdgOpenArguments(url), environment, watched);
    }
    return FOpener(url, environment);
}
