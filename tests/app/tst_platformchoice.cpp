// The window system asked of Qt: X11 on a Wayland desktop that has an X display, and the user's
// own choice whenever there is one.

#include "app/PlatformChoice.h"
#include "platform/XDisplayProbe.h"

#include <QMap>
#include <QTest>

// The choice() rows give ChoosePlatform a made-up environment and a probe that only records and
// answers, so no real display is asked; only displayWithoutServerIsUnreachable calls the real
// XDisplayReachable.
class TestPlatformChoice : public QObject {
    Q_OBJECT

private slots:
    void choice_data()
    {
        // The environment as "NAME=value" words; "NAME=" is set but empty.
        QTest::addColumn<QString>("environment");
        QTest::addColumn<bool>("reachable");
        // An empty string is the expected answer wherever the choice is left to Qt, as the row
        // names say.
        QTest::addColumn<QString>("platform");
        // True only where the probe must have been asked, and then exactly once, with ":0".
        QTest::addColumn<bool>("probed");

        QTest::newRow("Wayland with an X display that answers goes to X11")
            << "WAYLAND_DISPLAY=wayland-0 DISPLAY=:0" << true << "xcb;wayland" << true;
        QTest::newRow("Wayland with an X display that does not answer stays native")
            << "WAYLAND_DISPLAY=wayland-0 DISPLAY=:0" << false << "" << true;
        QTest::newRow("Wayland without an X display stays native")
            << "WAYLAND_DISPLAY=wayland-0" << true << "" << false;
        QTest::newRow("Wayland with an empty DISPLAY stays native")
            << "WAYLAND_DISPLAY=wayland-0 DISPLAY=" << true << "" << false;
        QTest::newRow("X11 alone is left to Qt, without a probe") << "DISPLAY=:0" << true << "" << false;
        QTest::newRow("an empty WAYLAND_DISPLAY is no Wayland session")
            << "WAYLAND_DISPLAY= DISPLAY=:0" << true << "" << false;
        QTest::newRow("the user's QT_QPA_PLATFORM wins")
            << "QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=wayland-0 DISPLAY=:0" << true << "" << false;
        QTest::newRow("the user's offscreen wins")
            << "QT_QPA_PLATFORM=offscreen WAYLAND_DISPLAY=wayland-0 DISPLAY=:0" << true << "" << false;
        // A set but empty QT_QPA_PLATFORM must count as unset, so this row expects the same answer
        // and probe as the first row.
        QTest::newRow("an empty QT_QPA_PLATFORM, which Qt ignores, is no choice")
            << "QT_QPA_PLATFORM= WAYLAND_DISPLAY=wayland-0 DISPLAY=:0" << true << "xcb;wayland" << true;
        QTest::newRow("no display at all") << "" << true << "" << false;
    }

    void choice()
    {
        QFETCH(QString, environment);
        QFETCH(bool, reachable);
        QFETCH(QString, platform);
        QFETCH(bool, probed);

        QMap<std::string, std::string> variables;
        // Splitting at the first '=' gives "DISPLAY=" the value "" rather than no entry, and
        // skipping empty parts makes the empty environment of the last row no variables at all.
        for (const QString& word : environment.split(' ', Qt::SkipEmptyParts))
            variables.insert(word.section('=', 0, 0).toStdString(), word.section('=', 1).toStdString());
        // Unset names give std::nullopt and set-but-empty ones an empty string, the difference the
        // empty-variable rows depend on.
        const TVariableLookup lookup = [&](const std::string& name) -> std::optional<std::string> {
            if (!variables.contains(name))
                return std::nullopt;
            return variables.value(name);
        };
        QStringList probes;
        // Records each display it is asked about and answers with the row's reachable, so the
        // check after the call can tell whether ChoosePlatform probed, and with what.
        const TDisplayProbe probe = [&](const std::string& display) {
            probes << QString::fromStdString(display);
            return reachable;
        };

        QCOMPARE(QString::fromStdString(ChoosePlatform(lookup, probe)), platform);
        QCOMPARE(probes, probed ? QStringList{":0"} : QStringList());
    }

    void displayWithoutServerIsUnreachable_data()
    {
        QTest::addColumn<QString>("display");

        QTest::newRow("no server on the display") << ":65000";
        QTest::newRow("not a display name") << "no display";
    }

    void displayWithoutServerIsUnreachable()
    {
        QFETCH(QString, display);
        // The real probe must answer false both for a well-formed name with no server and for a
        // string that is no display name.
        QVERIFY(!XDisplayReachable(display.toStdString()));
    }
};

// A QCoreApplication is enough here, since nothing in these tests opens a window.
QTEST_GUILESS_MAIN(TestPlatformChoice)
#include "tst_platformchoice.moc"
