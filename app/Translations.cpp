#include "app/Translations.h"

#include "core/Translation.h"

#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>

namespace {

bool IsPlainC(const std::optional<std::string>& locale)
{
    return !locale || *locale == "C" || *locale == "POSIX";
}

std::optional<std::string> MessagesLocale(const TVariableLookup& variables)
{
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (std::optional<std::string> value = variables(name); value && !value->empty())
            return value;
    }
    return std::nullopt;
}

// The first of the languages that has a catalogue of this name is loaded; English, the language
// of the sources, ends the search, so that "en:de" stays English.
bool LoadFirst(QTranslator& translator, const QStringList& languages, const QString& name, const QString& folder)
{
    for (const QString& language : languages) {
        const QLocale locale(language);
        if (locale.language() == QLocale::English || locale.language() == QLocale::C)
            return false;
        if (translator.load(locale, name, QStringLiteral("_"), folder))
            return true;
    }
    return false;
}

std::string TranslateForCore(const char* context, const char* text)
{
    return QCoreApplication::translate(context, text).toStdString();
}

} // namespace

QStringList MessageLanguages(const TVariableLookup& variables)
{
    const std::optional<std::string> locale = MessagesLocale(variables);
    if (IsPlainC(locale))
        return {};
    const std::optional<std::string> wanted = variables("LANGUAGE");
    const std::string list = wanted && !wanted->empty() ? *wanted : *locale;
    QStringList languages;
    // "de_DE.UTF-8@euro" names the language de_DE; the character set and modifier are no part of it.
    for (const QString& entry : QString::fromLocal8Bit(list).split(u':', Qt::SkipEmptyParts))
        languages << entry.section(u'.', 0, 0).section(u'@', 0, 0);
    return languages;
}

QString TTranslations::CataloguesFolder()
{
    return QStringLiteral(":/translations");
}

TTranslations::TTranslations(const TVariableLookup& variables)
{
    const QStringList languages = MessageLanguages(variables);
    if (languages.isEmpty())
        return;
    if (LoadFirst(FQt, languages, QStringLiteral("qtbase"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&FQt);
    if (LoadFirst(FOwn, languages, QStringLiteral("cmdform"), CataloguesFolder()))
        QCoreApplication::installTranslator(&FOwn);
    SetTranslateFunction(TranslateForCore);
    // Set from the language, not left to the catalogues: Hebrew or Arabic mirror the windows even
    // where neither cmdform nor Qt has a catalogue for them.
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        QGuiApplication::setLayoutDirection(QLocale(languages.first()).textDirection());
}

TTranslations::~TTranslations()
{
    SetTranslateFunction(nullptr);
}
