#pragma once
// TTranslations: cmdform's catalogue and Qt's own in the user's language, installed while it
// lives, and the layout mirrored for a language written from right to left.

#include "core/ExpandEnvironment.h"

#include <QStringList>
#include <QTranslator>

/// The languages the messages are wanted in, most wanted first ("de_DE", "zh_CN", "ja"), as
/// gettext reads them: the list in LANGUAGE, else the first of LC_ALL, LC_MESSAGES and LANG that
/// is set; none, so English, while that one is "C" or "POSIX" or none is set, whatever LANGUAGE
/// says.
QStringList MessageLanguages(const TVariableLookup& variables);

class TTranslations {
public:
    /// Loads the catalogues for MessageLanguages into the running application (a QCoreApplication
    /// is enough) and sets the layout's direction after the first of those languages.
    explicit TTranslations(const TVariableLookup& variables);
    ~TTranslations();
    TTranslations(const TTranslations&) = delete;
    TTranslations& operator=(const TTranslations&) = delete;

    /// The language of cmdform's own catalogue ("de", "zh_CN"); empty for English.
    QString Language() const { return FOwn.language(); }

    /// Where cmdform's catalogues are: compiled into the program.
    static QString CataloguesFolder();

private:
    QTranslator FOwn;
    QTranslator FQt;
};
