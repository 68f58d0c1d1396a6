/*
 * Reads the user's INI settings file into TUserSettings, keeping the default of each key that is
 * absent or unreadable. UserSettingsPath names the file inside the XDG config folder.
 * ReadUserSettings returns the defaults silently when there is no path or no such file. When the
 * file does not parse as INI, it warns once and returns the defaults. Otherwise it reads four
 * keys, each on its own: a bad value warns with the file's path and the value as written, and
 * leaves only that field at its default.
 */
#include "app/UserSettings.h"

#include "core/BaseFolder.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSettings>

#include <algorithm>
#include <optional>

namespace {

// The most values history may ask for; larger numbers are cut to this.
constexpr size_t kLongestHistory = 50;

std::optional<bool> ReadSwitch(const QString& text)
{
    const QString word = text.trimmed().toLower();
    // Case and surrounding spaces are ignored. Any other word gives no value, so the caller warns.
    if (word == u"true" || word == u"yes" || word == u"on" || word == u"1")
        return true;
    if (word == u"false" || word == u"no" || word == u"off" || word == u"0")
        return false;
    return std::nullopt;
}

std::optional<TOutputMode> ReadOutputMode(const QString& text)
{
    const QString word = text.trimmed().toLower();
    if (word == u"never")
        return TOutputMode::Never;
    if (word == u"errors")
        return TOutputMode::Errors;
    if (word == u"always")
        return TOutputMode::Always;
    return std::nullopt;
}

std::optional<std::chrono::seconds> ReadSeconds(const QString& text)
{
    bool number = false;
    // "3" gives 3 seconds, and "0" is allowed; "-1" or "3s" gives none.
    const int seconds = text.trimmed().toInt(&number);
    if (!number || seconds < 0)
        return std::nullopt;
    return std::chrono::seconds(seconds);
}

// A warning about the settings file in the user's language; the texts are marked where they stand.
std::string Warning(const char* text, const std::string& path)
{
    // The path is decoded from the local 8-bit encoding, as file names are.
    return QCoreApplication::translate("UserSettings", text).arg(QString::fromLocal8Bit(path)).toStdString();
}

std::string Warning(const char* text, const std::string& path, const QString& value)
{
    return QCoreApplication::translate("UserSettings", text).arg(QString::fromLocal8Bit(path), value).toStdString();
}

} // namespace

std::optional<std::string> UserSettingsPath(const TVariableLookup& variables)
{
    const std::optional<std::string> folder = XdgBaseFolder(variables, "XDG_CONFIG_HOME", ".config");
    if (!folder)
        return std::nullopt;
    // No config folder means no path, and ReadUserSettings then returns the defaults.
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
    // A missing file is not an error: the defaults stand without a warning.
    if (!QFileInfo(file).isFile())
        return settings;
    const QSettings ini(file, QSettings::IniFormat);
    // One unreadable file gives one warning, not one per key.
    if (ini.status() != QSettings::NoError) {
        warn(Warning(QT_TRANSLATE_NOOP("UserSettings", "%1: cannot be read as an INI file; its settings are ignored"),
                     path));
        return settings;
    }
    if (ini.contains("remember")) {
        // QSettings would take any word but "false" and "0" for true, "no" and "off" too.
        if (const std::optional<bool> remember = ReadSwitch(ini.value("remember").toString()))
            settings.Remember = *remember;
        else
            warn(Warning(QT_TRANSLATE_NOOP("UserSettings", "%1: remember=%2 is not true or false"), path,
                         ini.value("remember").toString()));
    }
    if (ini.contains("history")) {
        bool number = false;
        // The value is read as text and trimmed first, so " 20 " is accepted.
        const int length = ini.value("history").toString().trimmed().toInt(&number);
        if (number && length >= 0)
            settings.HistoryLength = std::min(static_cast<size_t>(length), kLongestHistory);
        else
            warn(Warning(QT_TRANSLATE_NOOP("UserSettings", "%1: history=%2 is not a number of values"), path,
                         ini.value("history").toString()));
    }
    if (ini.contains("output")) {
        if (const std::optional<TOutputMode> output = ReadOutputMode(ini.value("output").toString()))
            settings.Output = *output;
        else
            warn(Warning(QT_TRANSLATE_NOOP("UserSettings", "%1: output=%2 is not never, errors or always"), path,
                         ini.value("output").toString()));
    }
    // notify-after=0 is accepted; a negative or non-numeric value warns.
    if (ini.contains("notify-after")) {
        if (const std::optional<std::chrono::seconds> after = ReadSeconds(ini.value("notify-after").toString()))
            settings.NotifyAfter = *after;
        else
            warn(Warning(QT_TRANSLATE_NOOP("UserSettings", "%1: notify-after=%2 is not a number of seconds"), path,
                         ini.value("notify-after").toString()));
    }
    return settings;
}
