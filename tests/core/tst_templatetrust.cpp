// The trust rule on its own: which folders hold templates put there on purpose, and which place
// makes a template trusted. The file-system side is tests/platform/tst_trustedtemplate.

#include "core/TemplateTrust.h"

#include <QMap>
#include <QTest>

namespace {

using TValues = QMap<QString, QString>;

// Builds the lookup the trust code reads the environment through. The lambda holds its own copy of
// the map, and a name missing from it gives std::nullopt while a name set to "" gives an empty
// string, so unset and empty can be told apart.
TVariableLookup Variables(const TValues& values)
{
    return [values](const std::string& name) -> std::optional<std::string> {
        const QString key = QString::fromStdString(name);
        if (!values.contains(key))
            return std::nullopt;
        return values.value(key).toStdString();
    };
}

// Turns the result into a QStringList so that QCOMPARE prints both lists when they differ.
QStringList Strings(const std::vector<std::string>& list)
{
    QStringList strings;
    for (const std::string& item : list)
        strings << QString::fromStdString(item);
    return strings;
}

} // namespace

class TestTemplateTrust : public QObject {
    Q_OBJECT

private slots:
    void trustedFolders_data()
    {
        QTest::addColumn<TValues>("variables");
        QTest::addColumn<QStringList>("folders");

        // The defaults, traced from HOME=/home/u: /home/u/.local/share plus "cmdform/templates",
        // /home/u/.config plus "cmdform", then /usr/local/share and /usr/share each plus
        // "cmdform". The order is compared too.
        QTest::newRow("nothing set: under the home folder, and the system's data folders")
            << TValues{{"HOME", "/home/u"}}
            << QStringList{"/home/u/.local/share/cmdform/templates", "/home/u/.config/cmdform",
                           "/usr/local/share/cmdform", "/usr/share/cmdform"};
        // The trailing slash of "/usr/share/" yields "/usr/share/cmdform", not a doubled slash.
        QTest::newRow("every folder set")
            << TValues{{"HOME", "/home/u"},
                       {"XDG_DATA_HOME", "/data"},
                       {"XDG_CONFIG_HOME", "/conf"},
                       {"XDG_DATA_DIRS", "/opt/share:/usr/share/"}}
            << QStringList{"/data/cmdform/templates", "/conf/cmdform", "/opt/share/cmdform", "/usr/share/cmdform"};
        // A relative folder would make the current folder, wherever the desktop starts cmdform,
        // a trusted one.
        QTest::newRow("relative folders ignored")
            << TValues{{"HOME", "/home/u"},
                       {"XDG_DATA_HOME", "Downloads"},
                       {"XDG_CONFIG_HOME", "."},
                       {"XDG_DATA_DIRS", ".:share::/usr/share"}}
            << QStringList{"/home/u/.local/share/cmdform/templates", "/home/u/.config/cmdform", "/usr/share/cmdform"};
        // An empty XDG_DATA_DIRS gives the same folders as an unset one.
        QTest::newRow("an empty list of data folders is the default")
            << TValues{{"HOME", "/home/u"}, {"XDG_DATA_DIRS", ""}}
            << QStringList{"/home/u/.local/share/cmdform/templates", "/home/u/.config/cmdform",
                           "/usr/local/share/cmdform", "/usr/share/cmdform"};
        // The root joins to "/cmdform", again without a doubled slash.
        QTest::newRow("the root as a data folder")
            << TValues{{"HOME", "/home/u"}, {"XDG_DATA_DIRS", "/"}}
            << QStringList{"/home/u/.local/share/cmdform/templates", "/home/u/.config/cmdform", "/cmdform"};
    }

    void trustedFolders()
    {
        QFETCH(TValues, variables);
        QFETCH(QStringList, folders);
        QCOMPARE(Strings(TrustedTemplateFolders(Variables(variables))), folders);
    }

    void decision_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<bool>("executable");
        QTest::addColumn<bool>("trusted");

        // The executable bit alone makes a template trusted, even in Downloads and even when its
        // folder was not found, as the empty-folder rows show.
        QTest::newRow("downloaded") << "/home/u/Downloads" << false << false;
        QTest::newRow("downloaded, made executable") << "/home/u/Downloads" << true << true;
        QTest::newRow("in a trusted folder") << "/home/u/.config/cmdform" << false << true;
        QTest::newRow("below a trusted folder") << "/home/u/.local/share/cmdform/templates/photo" << false << true;
        QTest::newRow("trailing slash") << "/home/u/.config/cmdform/" << false << true;
        // Containment goes by whole path components: "cmdform-old" shares its start with "cmdform"
        // yet is not trusted.
        QTest::newRow("a sibling that shares the name's start") << "/home/u/.config/cmdform-old" << false << false;
        QTest::newRow("above a trusted folder") << "/home/u/.config" << false << false;
        QTest::newRow("folder not found") << "" << false << false;
        QTest::newRow("executable, folder not found") << "" << true << true;
    }

    void decision()
    {
        QFETCH(QString, folder);
        QFETCH(bool, executable);
        QFETCH(bool, trusted);
        // The trusted folders are given here instead of being read from the environment, so these
        // rows depend only on the place.
        const std::vector<std::string> folders{"/home/u/.local/share/cmdform/templates", "/home/u/.config/cmdform"};
        QCOMPARE(IsTrustedTemplate(TTemplatePlace{folder.toStdString(), executable}, folders), trusted);
    }

    // The root holds every folder; an empty folder (one that was not found) holds none.
    void rootAndMissingFolders()
    {
        QVERIFY(LiesInFolder("/usr/share/cmdform", "/"));
        QVERIFY(!LiesInFolder("/usr/share/cmdform", ""));
        // An empty folder lies in no folder, not even the root, so a template whose folder was not
        // found gains no trust from "/" being trusted.
        QVERIFY(!LiesInFolder("", "/"));
    }
};

// No QApplication is needed, because these tests only call functions and compare values.
QTEST_APPLESS_MAIN(TestTemplateTrust)
#include "tst_templatetrust.moc"
