// The catalogues: every text translated, its placeholders and Alt+letter kept, no window with two
// Alt+letters on one letter; the language chosen as gettext chooses it; the dialog in that
// language, mirrored for one written from right to left; --help and usage errors translated,
// --check's verdict not.

#include "TemplateFile.h"
#include "TemplateFixture.h"

#include "app/Translations.h"
#include "core/Launcher.h"

#include <QDir>
#include <QFile>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QXmlStreamReader>

#include <map>

namespace {

// The languages whose catalogues are checked row by row.
const QStringList kLanguages{"de", "es", "fr", "ja", "zh_CN"};

struct TMessage {
    QString Context;
    QString Source;
    QStringList Translations; // the text, or each plural form of a text that counts (%n)
    // True when the <translation> has no type attribute, such as unfinished.
    bool Finished = false;
};

// The text of the <translation> the reader stands on, or the text of each of its <numerusform>s.
QStringList ReadTranslation(QXmlStreamReader& xml)
{
    QStringList forms;
    QString text;
    // Characters outside any numerusform are gathered into text, and each <numerusform> is read
    // whole. </translation> stops the reading.
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::Characters)
            text += xml.text();
        else if (token == QXmlStreamReader::StartElement && xml.name() == u"numerusform")
            forms << xml.readElementText();
        else if (token == QXmlStreamReader::EndElement && xml.name() == u"translation")
            break;
    }
    // A plural message gives its forms and drops the whitespace gathered between them; any other
    // message gives its one text.
    return forms.isEmpty() ? QStringList{text} : forms;
}

// The messages of translations/cmdform_LANGUAGE.ts; a file that cannot be read or parsed fails
// the test through *error.
QList<TMessage> ReadCatalogue(const QString& language, QString* error)
{
    // TRANSLATIONS_DIR is a string literal joined to this one at compile time.
    QFile file(QStringLiteral(TRANSLATIONS_DIR "/cmdform_%1.ts").arg(language));
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.fileName() + QStringLiteral(": ") + file.errorString();
        return {};
    }
    QXmlStreamReader xml(&file);
    QList<TMessage> messages;
    QString context;
    // <name> sets the context for the messages that follow it. <message> starts an entry, which
    // the next <source> and <translation> fill in.
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == u"name") {
            context = xml.readElementText();
        } else if (xml.name() == u"message") {
            messages << TMessage{context, {}, {}};
        } else if (xml.name() == u"source" && !messages.isEmpty()) {
            messages.back().Source = xml.readElementText();
        } else if (xml.name() == u"translation" && !messages.isEmpty()) {
            messages.back().Finished = xml.attributes().value(QLatin1String("type")).isEmpty();
            messages.back().Translations = ReadTranslation(xml);
        }
    }
    // A parse error still returns the messages read up to it.
    if (xml.hasError())
        *error = file.fileName() + QStringLiteral(": ") + xml.errorString();
    return messages;
}

QStringList Placeholders(const QString& text)
{
    // Matches %1, %L1 and %n. The list is sorted, so placeholders may change order, but duplicates
    // are kept, so a doubled or dropped placeholder makes the lists differ.
    static const QRegularExpression placeholder(QStringLiteral("%L?[0-9]+|%n"));
    QStringList found;
    for (const QRegularExpressionMatch& match : placeholder.globalMatch(text))
        found << match.captured();
    found.sort();
    return found;
}

// The "&" marks of a text, "&&" (a written ampersand) left out.
int Mnemonics(const QString& text)
{
    // Save && &Quit has three & and one &&, giving 3 - 2 = 1.
    return int(text.count(u'&')) - 2 * int(text.count(QStringLiteral("&&")));
}

// The catalogue compiled into the program, as it loads it; null when it is not there.
const QTranslator* Compiled(const QString& language)
{
    // The translators stay in a static map, so a returned pointer stays valid for the whole run.
    // Each language's catalogue is loaded on its first request.
    static std::map<QString, std::unique_ptr<QTranslator>> loaded;
    std::unique_ptr<QTranslator>& translator = loaded[language];
    if (!translator) {
        translator = std::make_unique<QTranslator>();
        if (!translator->load(TTranslations::CataloguesFolder() + QStringLiteral("/cmdform_") + language))
            return nullptr;
    }
    return translator.get();
}

TVariableLookup Variables(const std::map<std::string, std::string>& values)
{
    // The map is copied into the lambda, so the lookup outlives the argument.
    return [values](const std::string& name) -> std::optional<std::string> {
        const auto found = values.find(name);
        return found == values.end() ? std::nullopt : std::optional<std::string>(found->second);
    };
}

using TVariables = std::map<std::string, std::string>;

} // namespace

// Lets TVariables be the type of a data column.
Q_DECLARE_METATYPE(TVariables)

class TestTranslations : public QObject {
    Q_OBJECT

private:
    static void AddLanguages()
    {
        QTest::addColumn<QString>("language");
        for (const QString& language : kLanguages)
            QTest::newRow(qPrintable(language)) << language;
    }

private slots:
    // TTranslations can leave the application right to left, and the direction is global, so each
    // test function starts left to right.
    void cleanup() { QGuiApplication::setLayoutDirection(Qt::LeftToRight); }

    void everyTextTranslated_data() { AddLanguages(); }
    // That the catalogues hold every text of the sources is the test translations_current's.
    void everyTextTranslated()
    {
        QFETCH(QString, language);
        QString error;
        const QList<TMessage> messages = ReadCatalogue(language, &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        // More than 50 guards against a catalogue that parsed to almost nothing.
        QVERIFY(messages.size() > 50);
        for (const TMessage& message : messages) {
            // Every plural form counts: an empty form fails just like an unfinished message.
            QVERIFY2(message.Finished && !message.Translations.contains(QString()),
                     qPrintable(message.Context + QStringLiteral(": ") + message.Source));
        }
    }

    void placeholdersAndAltLettersKept_data() { AddLanguages(); }
    // A lost %1 drops what the message is about, a doubled one repeats it; a lost "&" takes an
    // Alt+letter away. Japanese and Chinese give the letter in a suffix, "キャンセル(&C)".
    void placeholdersAndAltLettersKept()
    {
        QFETCH(QString, language);
        // An Alt+letter in brackets at the very end, optionally followed by an ellipsis, as in
        // "(&C)" or "(&F)…".
        static const QRegularExpression suffix(QStringLiteral("\\(&[A-Z0-9]\\)(…)?$"));
        const bool suffixStyle = language == u"ja" || language == u"zh_CN";
        QString error;
        const QList<TMessage> messages = ReadCatalogue(language, &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        for (const TMessage& message : messages) {
            for (const QString& translation : message.Translations) {
                const QString what = message.Context + QStringLiteral(": ") + translation;
                QVERIFY2(Placeholders(translation) == Placeholders(message.Source), qPrintable(what));
                // The translation has exactly one & when the source has any, and none otherwise; a
                // source with two still wants one.
                QVERIFY2(Mnemonics(translation) == std::min(Mnemonics(message.Source), 1), qPrintable(what));
                if (suffixStyle && Mnemonics(message.Source) > 0)
                    QVERIFY2(suffix.match(translation).hasMatch(), qPrintable(what));
            }
        }
    }

    void noWindowHasALetterTwice_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QList<QStringList>>("texts"); // context and source of each text of one window

        // Each entry holds the context and source of the texts shown together in one window; their
        // letters must all differ in every language.
        const QList<QList<QStringList>> windows{
            {{"TMainForm", "&OK"}, {"TMainForm", "&Cancel"}},
            {{"TOutputWindow", "&Wrap lines"}, {"TOutputWindow", "&Stop"}, {"TOutputWindow", "&Close"}},
            {{"QObject", "&Stop it"}, {"QObject", "&Leave it running"}},
            {{"TBrowseButton", "Choose a &File…"}, {"TBrowseButton", "Choose a F&older…"}},
            {{"TRunQuestionBox", "&Run"}},
            {{"TCommandLineBox", "&Copy as shell command"}},
            {{"TBatchWindow", "&Stop"}, {"TBatchWindow", "&Run failed again"}, {"TBatchWindow", "&Close"}},
            {{"TBatchWindow", "&Stop them"}, {"TBatchWindow", "&Leave them running"}},
        };
        const QStringList names{"dialog",
                                "output window",
                                "question on closing a running command",
                                "Browse button's menu",
                                "question before an untrusted run",
                                "command line box",
                                "batch window",
                                "question on closing a running batch"};
        // One row per language and window, named like "de, dialog".
        for (const QString& language : kLanguages) {
            for (qsizetype i = 0; i < windows.size(); ++i)
                QTest::addRow("%s, %s", qPrintable(language), qPrintable(names[i])) << language << windows[i];
        }
    }

    // Read from the catalogue compiled into the program, as it shows them.
    void noWindowHasALetterTwice()
    {
        QFETCH(QString, language);
        QFETCH(QList<QStringList>, texts);
        const QTranslator* catalogue = Compiled(language);
        // Fails for a language the program was built without.
        QVERIFY2(catalogue, "the program holds no catalogue for this language");
        // Each Alt+letter seen so far and the text that took it, so a clash names both texts.
        QMap<QKeySequence, QString> owners;
        for (const QStringList& text : texts) {
            // No disambiguation is passed; an empty result means the compiled catalogue lacks the
            // text.
            const QString shown =
                catalogue->translate(text[0].toUtf8().constData(), text[1].toUtf8().constData(), nullptr);
            QVERIFY2(!shown.isEmpty(), qPrintable(text[1] + QStringLiteral(" is not in the compiled catalogue")));
            // The Alt+letter sequence from the & in the shown text, or empty if it has none.
            const QKeySequence letter = QKeySequence::mnemonic(shown);
            QVERIFY2(!letter.isEmpty(), qPrintable(shown));
            QVERIFY2(!owners.contains(letter), qPrintable(owners.value(letter) + QStringLiteral(" and ") + shown));
            owners.insert(letter, shown);
        }
    }

    void languagesChosenAsGettextDoes_data()
    {
        QTest::addColumn<TVariables>("variables");
        QTest::addColumn<QStringList>("languages");

        QTest::newRow("nothing set: English") << TVariables{} << QStringList{};
        QTest::newRow("LANG=C stays English whatever LANGUAGE says")
            << TVariables{{"LANG", "C"}, {"LANGUAGE", "de"}} << QStringList{};
        QTest::newRow("LC_ALL=POSIX outranks LANG")
            << TVariables{{"LC_ALL", "POSIX"}, {"LANG", "de_DE.UTF-8"}} << QStringList{};
        QTest::newRow("LANG names it, without its character set")
            << TVariables{{"LANG", "de_DE.UTF-8"}} << QStringList{"de_DE"};
        QTest::newRow("LC_MESSAGES outranks LANG")
            << TVariables{{"LC_MESSAGES", "fr_FR.UTF-8"}, {"LANG", "de_DE.UTF-8"}} << QStringList{"fr_FR"};
        QTest::newRow("an empty LC_ALL counts as unset")
            << TVariables{{"LC_ALL", ""}, {"LANG", "es_ES.UTF-8"}} << QStringList{"es_ES"};
        // zh_CN:ja gives both languages in order; C.UTF-8 does not switch LANGUAGE off the way C
        // does.
        QTest::newRow("LANGUAGE lists them in order over C.UTF-8")
            << TVariables{{"LANG", "C.UTF-8"}, {"LANGUAGE", "zh_CN:ja"}} << QStringList{"zh_CN", "ja"};
        QTest::newRow("a modifier is no part of the language")
            << TVariables{{"LANG", "ca_ES.UTF-8@valencia"}} << QStringList{"ca_ES"};
    }

    void languagesChosenAsGettextDoes()
    {
        QFETCH(TVariables, variables);
        QFETCH(QStringList, languages);
        QCOMPARE(MessageLanguages(Variables(variables)), languages);
    }

    void catalogueChosen_data()
    {
        QTest::addColumn<QString>("wanted"); // LANGUAGE, over LANG=C.UTF-8
        QTest::addColumn<QString>("loaded"); // the catalogue's language, empty for none (English)

        QTest::newRow("German") << "de" << "de";
        QTest::newRow("Austrian German takes the German one") << "de_AT" << "de";
        // pt_BR has no catalogue, so fr, the next one, is loaded.
        QTest::newRow("the first with a catalogue") << "pt_BR:fr" << "fr";
        // en_GB ends the search: English needs no catalogue, and the de after it is not used.
        QTest::newRow("English first stays English") << "en_GB:de" << "";
        QTest::newRow("Simplified Chinese") << "zh_CN" << "zh_CN";
        QTest::newRow("traditional Chinese is not given the simplified one") << "zh_TW" << "";
    }

    void catalogueChosen()
    {
        QFETCH(QString, wanted);
        QFETCH(QString, loaded);
        // Uses LANG=C.UTF-8 rather than C, because with LANG=C the LANGUAGE variable is ignored,
        // as a row of the previous test shows.
        const TTranslations translations(Variables({{"LANG", "C.UTF-8"}, {"LANGUAGE", wanted.toStdString()}}));
        QCOMPARE(translations.Language(), loaded);
    }

    // The texts of the dialog and of the core come from the catalogue while it is installed.
    void dialogInTheUsersLanguage()
    {
        {
            // Scoped so the German catalogue is removed again at the closing brace; the English
            // checks after the block rely on that.
            const TTranslations german(Variables({{"LANG", "C.UTF-8"}, {"LANGUAGE", "de"}}));
            TTemplateFixture fixture("ls <Ip|&Datei|>");
            QCOMPARE(fixture.Form->OKButton->text(), QStringLiteral("&OK"));
            QCOMPARE(fixture.Form->CancelButton->text(), QStringLiteral("&Abbrechen"));
            const auto* browse = fixture.Form->findChild<QToolButton*>();
            QVERIFY(browse);
            // The Browse button's tooltip also comes from the catalogue.
            QVERIFY2(browse->toolTip().contains(QStringLiteral("Dateiauswahldialog")), qPrintable(browse->toolTip()));
            // CannotRun is a core text, translated through the same installed catalogue.
            QCOMPARE(CannotRun("x", "y"), std::string("„x“ kann nicht ausgeführt werden: y"));
            // German keeps the layout left to right.
            QCOMPARE(QGuiApplication::layoutDirection(), Qt::LeftToRight);
        }
        TTemplateFixture english("ls");
        QCOMPARE(english.Form->CancelButton->text(), QStringLiteral("&Cancel"));
        QCOMPARE(CannotRun("x", "y"), std::string("Cannot run \"x\": y"));
    }

    void rightToLeftMirrorsTheDialog_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("Hebrew") << "he";
        QTest::newRow("Arabic") << "ar_EG";
    }

    // Neither has a catalogue of cmdform's: the direction comes from the language itself.
    void rightToLeftMirrorsTheDialog()
    {
        QFETCH(QString, language);
        // Neither language has a catalogue, yet constructing TTranslations sets the layout
        // direction.
        const TTranslations translations(Variables({{"LANG", "C.UTF-8"}, {"LANGUAGE", language.toStdString()}}));
        QCOMPARE(QGuiApplication::layoutDirection(), Qt::RightToLeft);
        TTemplateFixture fixture("ls <Is|&Name|>");
        fixture.Form->show();
        QVERIFY(QTest::qWaitForWindowExposed(fixture.Form.get()));
        // The x of a widget's left edge in the form's coordinates.
        const auto left = [&fixture](const QWidget* widget) { return widget->mapTo(fixture.Form.get(), QPoint()).x(); };
        QVERIFY(fixture.Form->isRightToLeft());
        QVERIFY2(left(fixture.Form->OKButton) > left(fixture.Form->CancelButton), "OK is not on the right");
        // OK keeps its 24 pixels from the edge it stands at: now the right one.
        QCOMPARE(fixture.Form->width() - left(fixture.Form->OKButton) - fixture.Form->OKButton->width(), 24);
        const auto* label = fixture.Row(0)->findChild<QLabel*>();
        const auto* field = fixture.Row(0)->findChild<QLineEdit*>();
        QVERIFY(label && field);
        // Mirrored, the caption stands to the right of its field.
        QVERIFY2(left(label) > left(field), "the caption is not right of its field");
    }

    void programAnswersInTheUsersLanguage_data()
    {
        QTest::addColumn<TVariables>("variables");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("expected"); // in standard output and error together

        const TVariables german{{"LANG", "C.UTF-8"}, {"LANGUAGE", "de"}};
        QTest::newRow("--help in German")
            << german << QStringList{"--help"} << "Optionen (nur vor VORLAGENDATEI; alles danach ist ein Argument):";
        QTest::newRow("a usage error in French")
            << TVariables{{"LANG", "C.UTF-8"}, {"LANGUAGE", "fr"}} << QStringList{"--frobnicate"}
            << "cmdform: option inconnue « --frobnicate »\nUsage : cmdform";
        QTest::newRow("LANG=C keeps --help in English")
            << TVariables{{"LANG", "C"}, {"LANGUAGE", "de"}} << QStringList{"--help"}
            << "Options (only before TEMPLATE-FILE; everything after it is an argument):";
        // The template written below has the unknown kind Iz, so --check reports IzUnknown
        // Command.
        QTest::newRow("--check's verdict stays in English, to be searched for")
            << german << QStringList{"--check", "TEMPLATE"} << "IzUnknown Command";
    }

    void programAnswersInTheUsersLanguage()
    {
        QFETCH(TVariables, variables);
        QFETCH(QStringList, arguments);
        QFETCH(QString, expected);
        const QTemporaryDir folder;
        const QString file = WriteTemplateFile(folder.path(), "ls <Iz|x>");
        arguments.replaceInStrings(QStringLiteral("TEMPLATE"), file);
        // Starts empty and gets only PATH, the offscreen platform and the row's variables, so no
        // locale variable of the caller can choose the language.
        QProcessEnvironment environment;
        environment.insert("PATH", qEnvironmentVariable("PATH"));
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        for (const auto& [name, value] : variables)
            environment.insert(QString::fromStdString(name), QString::fromStdString(value));
        QProcess cmdform;
        cmdform.setProcessEnvironment(environment);
        // Usage errors and --help may go to either stream; merging them lets one contains check
        // cover both.
        cmdform.setProcessChannelMode(QProcess::MergedChannels);
        cmdform.start(QStringLiteral(CMDFORM_BINARY), arguments);
        // Waits at most 30 s for the program to end.
        QVERIFY(cmdform.waitForFinished(30'000));
        const QString output = QString::fromUtf8(cmdform.readAll());
        QVERIFY2(output.contains(expected), qPrintable(output));
    }
};

QTEST_MAIN(TestTranslations)
#include "tst_translations.moc"
