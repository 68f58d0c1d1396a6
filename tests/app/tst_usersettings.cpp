// The user's settings file: where it is looked for, what it turns on, and what it cannot mean.

#include "TemplateFile.h"

#include "app/UserSettings.h"

#include <QTemporaryDir>
#include <QTest>

// Data-driven tests of ReadUserSettings and UserSettingsPath. Each reading test writes its row's
// content to cmdform.conf in a fresh temporary directory, then compares the parsed fields and the
// warnings handed to the callback.
class TestUserSettings : public QObject {
    Q_OBJECT

private slots:
    // Without a file entry, remember is false and history is 10. Bad values keep the default and
    // give one warning each, while out-of-range numbers are clamped without a warning.
    void read_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("remember");
        QTest::addColumn<int>("history");
        QTest::addColumn<QStringList>("warnings");

        QTest::newRow("empty file: the defaults") << QByteArray() << false << 10 << QStringList();
        QTest::newRow("remember") << QByteArray("remember=true\n") << true << 10 << QStringList();
        // "yes" counts as true as well as "true", and keys under [General] are read like keys
        // written before any section.
        QTest::newRow("remember in the General section, as QSettings writes it")
            << QByteArray("[General]\nremember=yes\n") << true << 10 << QStringList();
        QTest::newRow("no is no") << QByteArray("remember=no\n") << false << 10 << QStringList();
        QTest::newRow("values without lists") << QByteArray("remember=true\nhistory=0\n") << true << 0 << QStringList();
        QTest::newRow("longer lists") << QByteArray("history=25\n") << false << 25 << QStringList();
        // 100000 is cut down to the upper bound of 50 silently, with no warning.
        QTest::newRow("lists no longer than 50") << QByteArray("history=100000\n") << false << 50 << QStringList();
        QTest::newRow("a word that is neither true nor false")
            << QByteArray("remember=maybe\n") << false << 10 << QStringList{"remember=maybe is not true or false"};
        // A negative length is refused like a non-number, and the default of 10 is kept.
        QTest::newRow("a length that is no number")
            << QByteArray("history=-1\n") << false << 10 << QStringList{"history=-1 is not a number of values"};
        // A key in any other section is ignored without a warning, so remember stays false.
        QTest::newRow("a setting in another section is not ours")
            << QByteArray("[other]\nremember=true\n") << false << 10 << QStringList();
    }

    void read()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, remember);
        QFETCH(int, history);
        QFETCH(QStringList, warnings);
        QTemporaryDir dir;
        // Kept as std::string because the callback below needs the path's length to strip the
        // prefix from each warning.
        const std::string path = WriteTemplateFile(dir.path(), content, "cmdform.conf").toStdString();
        QStringList warned;
        // Each warning arrives as "<path>: <message>", and only the message is collected. For a
        // path of 19 characters, substr(21) skips the path plus ": ".
        const TUserSettings settings = ReadUserSettings(path, [&warned, &path](const std::string& line) {
            // A failing QVERIFY here returns only from the lambda, so reading goes on and the
            // failure is still recorded.
            QVERIFY(line.starts_with(path + ": "));
            warned << QString::fromStdString(line.substr(path.size() + 2));
        });
        QCOMPARE(settings.Remember, remember);
        // HistoryLength is a size_t, so the int column is cast before comparing.
        QCOMPARE(settings.HistoryLength, size_t(history));
        QCOMPARE(warned, warnings);
    }

    // What plain OK does and when a run's end is told; a value that means nothing keeps the
    // default and is named, as for the other settings.
    void outputAndNotice_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("output");
        QTest::addColumn<int>("notifyAfter");
        QTest::addColumn<QStringList>("warnings");
        // The enum values go into the table as ints and are compared as int(settings.Output).
        const int never = int(TOutputMode::Never), errors = int(TOutputMode::Errors), always = int(TOutputMode::Always);
        QTest::newRow("the defaults: the classic start, a notice after 10 s")
            << QByteArray() << never << 10 << QStringList();
        QTest::newRow("errors") << QByteArray("output=errors\n") << errors << 10 << QStringList();
        // A leading blank and a capital letter are still read as always.
        QTest::newRow("always, in any case") << QByteArray("output= Always\n") << always << 10 << QStringList();
        QTest::newRow("never") << QByteArray("output=never\n") << never << 10 << QStringList();
        QTest::newRow("a word that is none of them") << QByteArray("output=sometimes\n") << never << 10
                                                     << QStringList{"output=sometimes is not never, errors or always"};
        QTest::newRow("a notice after a minute") << QByteArray("notify-after=60\n") << never << 60 << QStringList();
        QTest::newRow("no notice") << QByteArray("notify-after=0\n") << never << 0 << QStringList();
        // One refused line does not discard the others: output=errors still applies while
        // notify-after keeps 10.
        QTest::newRow("seconds that are no number") << QByteArray("output=errors\nnotify-after=10s\n") << errors << 10
                                                    << QStringList{"notify-after=10s is not a number of seconds"};
        QTest::newRow("negative seconds") << QByteArray("notify-after=-5\n") << never << 10
                                          << QStringList{"notify-after=-5 is not a number of seconds"};
    }

    void outputAndNotice()
    {
        QFETCH(QByteArray, content);
        QFETCH(int, output);
        QFETCH(int, notifyAfter);
        QFETCH(QStringList, warnings);
        QTemporaryDir dir;
        const std::string path = WriteTemplateFile(dir.path(), content, "cmdform.conf").toStdString();
        QStringList warned;
        // Unlike read(), this callback does not check the prefix. It only strips path plus ": " to
        // keep the message.
        const TUserSettings settings = ReadUserSettings(path, [&warned, &path](const std::string& line) {
            warned << QString::fromStdString(line.substr(path.size() + 2));
        });
        QCOMPARE(int(settings.Output), output);
        // NotifyAfter is a duration whose count() is compared with the row's seconds, so
        // notify-after=60 gives 60.
        QCOMPARE(settings.NotifyAfter.count(), notifyAfter);
        QCOMPARE(warned, warnings);
    }

    void noFileIsTheDefaults()
    {
        // The callback fails the test if it is ever called, so a missing file must give the
        // defaults silently.
        const TUserSettings settings = ReadUserSettings(
            "/nonexistent/cmdform.conf", [](const std::string&) { QFAIL("a missing file is no error"); });
        QVERIFY(!settings.Remember);
    }

    // XDG_CONFIG_HOME is used only when it is absolute. Otherwise the path falls back to
    // HOME/.config, and with neither there is no path.
    void place_data()
    {
        QTest::addColumn<QString>("home");
        QTest::addColumn<QString>("configHome");
        QTest::addColumn<QString>("path");
        QTest::newRow("XDG_CONFIG_HOME") << "/home/u" << "/c" << "/c/cmdform/cmdform.conf";
        QTest::newRow("unset: under the home folder") << "/home/u" << "" << "/home/u/.config/cmdform/cmdform.conf";
        // The relative "c" is ignored even though HOME is set, so the result is the same as when
        // it is unset.
        QTest::newRow("relative: ignored") << "/home/u" << "c" << "/home/u/.config/cmdform/cmdform.conf";
        QTest::newRow("no home folder: none") << "" << "" << "(none)";
        QTest::newRow("no home folder, XDG_CONFIG_HOME") << "" << "/c" << "/c/cmdform/cmdform.conf";
    }

    void place()
    {
        QFETCH(QString, home);
        QFETCH(QString, configHome);
        QFETCH(QString, path);
        // The lookup answers only HOME and XDG_CONFIG_HOME, and an empty column counts as unset:
        // it returns nullopt rather than an empty string.
        const auto variables = [home, configHome](const std::string& name) -> std::optional<std::string> {
            if (name == "HOME" && !home.isEmpty())
                return home.toStdString();
            if (name == "XDG_CONFIG_HOME" && !configHome.isEmpty())
                return configHome.toStdString();
            return std::nullopt;
        };
        // value_or("(none)") turns the no-path case into a string the table can name.
        QCOMPARE(QString::fromStdString(UserSettingsPath(variables).value_or("(none)")), path);
    }
};

QTEST_MAIN(TestUserSettings)
#include "tst_usersettings.moc"
