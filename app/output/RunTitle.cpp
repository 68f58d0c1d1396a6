/*
 * Builds the names and titles of runs and the text for how long a run took. The program's name is
 * its file name without the directory, or "command" when the command line yields none; fileName
 * and the run's number are added after it.
 */
#include "app/output/RunTitle.h"

#include "core/CommandArguments.h"
#include "inputs/WindowTitle.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace {

QString ProgramName(const std::string& command)
{
    const std::vector<std::string> names = SplitArguments(SplitCommandLine(command).Program);
    if (names.empty() || names[0].empty())
        return QCoreApplication::translate("RunTitle", "command");
    return QFileInfo(QString::fromLocal8Bit(names[0])).fileName();
}

} // namespace

QString RunName(const std::string& command, const QString& fileName, int number)
{
    QString run = ProgramName(command);
    if (!fileName.isEmpty())
        run += u' ' + fileName;
    // The title is shortened before the number is added, so the number is never cut off.
    run = ShortTitle(run);
    if (number > 0)
        run += QStringLiteral(" (%1)").arg(number);
    return run;
}

QString RunTitle(const std::string& command, const QString& fileName, int number)
{
    return LiteralTitle(RunName(command, fileName, number) + QStringLiteral(" \u2014 cmdform"));
}

QString RunDuration(qint64 ms)
{
    // Example: 123456 ms gives 123456 / 60000 = 2 minutes and 123 % 60 = 3 seconds, so "2 min 3
    // s"; under a minute, 2000 ms gives "2.0 s".
    if (ms < 60'000)
        return QCoreApplication::translate("RunTitle", "%L1 s").arg(ms / 1000.0, 0, 'f', 1);
    return QCoreApplication::translate("RunTitle", "%1 min %2 s").arg(ms / 60'000).arg((ms / 1000) % 60);
}
