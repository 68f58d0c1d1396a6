#include "app/UserSettings.h"

#include "core/BaseFolder.h"

#include <QFileInfo>
#include <QSettings>

#include <optional>

namespace {

constexpr size_t kLongestHistory = 50;

std::optional<bool> ReadSwitch(const QString& text)
{
    const QString word = text.trimmed().toLower();
    if (word == u"true" || word == u"yes" || word == u"on" || word == u"1")
        return true;
    if (word == u"false" || word == u"no" || word == u"off" || word == u"0")
        return false;
    return std::nullopt;
}

} // namespace

std::optional<std::string> UserSettingsPath(const TVariableLookup& variables)
{
    const std::optional<std::string> folder = XdgBaseFolder(variables, "XDG_CONFIG_HOME", ".config");
    if (!folder)
        return std::nullopt;
    return *folder + "/cmdform/cmdform.conf";
}

TUserSettings ReadUserSettings(const std::optional<std::string>& settingsPath,
                               const std::function<void(const std::string&)>& warn)
{
    TUserSettings settings;
    if (!settingsPath)
        return settings;
    const std::string& path = *settingsPath;
    const QString file = QString::fromLocal8Bit(path);
    if (!QFileInfo(file).isFile())
        return settings;
    const QSettings ini(file, QSettings::IniFormat);
    if (ini.status() != QSettings::NoError) {
        warn(path + ": cannot be read as an INI file; its settings are ignored");
        return settings;
    }
    if (ini.contains("remember")) {
        // QSettings would take any word but "false" and "0" for true, "no" and "off" too.
        if (const std::optional<bool> remember = ReadSwitch(ini.value("remember").toString()))
            settings.Remember = *remember;
        else
            warn(path + ": remember=" + ini.value("remember").toString().toStdString() + " is not true or false");
    }
    if (ini.contains("history")) {
        bool number = false;
        const int length = ini.value("history").toString().trimmed().toInt(&number);
        if (number && length >= 0)
            settings.HistoryLength = std::min(static_cast<size_t>(length), kLongestHistory);
        else
            warn(path + ": history=" + ini.value("history").toString().toStdString() + " is not a number of values");
    }
    return settings;
}
