// The notice of a long run's end: what it says, when it is due, and the exchange with a
// notification service on a session bus of the test's own, where a small fake service answers.

#include "app/output/DBusNotifier.h"
#include "app/output/EndNotice.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>

namespace {

constexpr int kWaitMs = 10000;
const QString kPath = QStringLiteral("/org/freedesktop/Notifications");
const QString kInterface = QStringLiteral("org.freedesktop.Notifications");

// What the fake service was asked.
struct TNotifyCall {
    QString App;
    uint Replaces = 0;
    QString Icon;
    QString Summary;
    QString Body;
    QStringList Actions;
    QVariantMap Hints;
    int Timeout = 0;
};

} // namespace

// The desktop's notification service as far as cmdform uses it, on a connection of its own.
class TFakeNotifications : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")

public:
    QList<TNotifyCall> Calls;
    QList<uint> Closed;
    static constexpr uint kFirstId = 41;

public slots:
    uint Notify(const QString& app, uint replaces, const QString& icon, const QString& summary, const QString& body,
                const QStringList& actions, const QVariantMap& hints, int timeout)
    {
        Calls << TNotifyCall{app, replaces, icon, summary, body, actions, hints, timeout};
        return kFirstId + static_cast<uint>(Calls.size()) - 1;
    }
    void CloseNotification(uint id) { Closed << id; }
    QStringList GetCapabilities() { return {QStringLiteral("actions"), QStringLiteral("body")}; }
};

class TestEndNotice : public QObject {
    Q_OBJECT

    QProcess FBus;
    QString FAddress;
    std::unique_ptr<TFakeNotifications> FService;

    // The user clicks an action of the notification numbered id, as the service tells it.
    void InvokeAction(uint id, const QString& action)
    {
        QDBusMessage signal = QDBusMessage::createSignal(kPath, kInterface, QStringLiteral("ActionInvoked"));
        signal << id << action;
        QVERIFY(QDBusConnection(QStringLiteral("fake-service")).send(signal));
    }

    static TEndNotice::TActiveCheck Active(bool active)
    {
        return [active] { return active; };
    }

private slots:
    void initTestCase()
    {
        // A bus of the test's own, stopped by its process id; cmdform's side finds it where a
        // session's programs do.
        FBus.start(QStringLiteral("dbus-daemon"), {"--session", "--nofork", "--nopidfile", "--print-address"});
        QVERIFY2(FBus.waitForReadyRead(kWaitMs), "dbus-daemon did not start; scripts/install-deps installs it");
        FAddress = QString::fromUtf8(FBus.readLine().trimmed());
        qputenv("DBUS_SESSION_BUS_ADDRESS", FAddress.toUtf8());
        QDBusConnection service = QDBusConnection::connectToBus(FAddress, QStringLiteral("fake-service"));
        QVERIFY(service.isConnected());
        FService = std::make_unique<TFakeNotifications>();
        QVERIFY(service.registerObject(kPath, FService.get(), QDBusConnection::ExportAllSlots));
        QVERIFY(service.registerService(kInterface));
    }

    void cleanupTestCase()
    {
        QDBusConnection::disconnectFromBus(QStringLiteral("fake-service"));
        FBus.kill();
        FBus.waitForFinished(kWaitMs);
    }

    void init()
    {
        FService->Calls.clear();
        FService->Closed.clear();
    }

    void summary_data()
    {
        QTest::addColumn<bool>("signalled");
        QTest::addColumn<int>("number");
        QTest::addColumn<qint64>("runTimeMs");
        QTest::addColumn<QString>("summary");
        QTest::newRow("done") << false << 0 << qint64(123'400) << "ffmpeg holiday.mp4: done in 2 min 3 s";
        QTest::newRow("done in seconds") << false << 0 << qint64(12'340) << "ffmpeg holiday.mp4: done in 12.3 s";
        QTest::newRow("failed") << false << 1 << qint64(123'400) << "ffmpeg holiday.mp4: failed with status 1";
        QTest::newRow("killed") << true << 9 << qint64(123'400) << "ffmpeg holiday.mp4: killed by signal KILL";
    }

    void summary()
    {
        QFETCH(bool, signalled);
        QFETCH(int, number);
        QFETCH(qint64, runTimeMs);
        QFETCH(QString, summary);
        QCOMPARE(EndNoticeSummary(QStringLiteral("ffmpeg holiday.mp4"), TExitStatus{signalled, number}, runTimeMs),
                 summary);
    }

    // Only a run the user waited for, and only while the user is elsewhere: a window of cmdform
    // that is active shows the end itself. 0 s turns notices off.
    void dueWhenLongAndAway_data()
    {
        QTest::addColumn<int>("after");
        QTest::addColumn<qint64>("runTimeMs");
        QTest::addColumn<bool>("active");
        QTest::addColumn<bool>("due");
        QTest::newRow("long, away") << 10 << qint64(10'000) << false << true;
        QTest::newRow("short") << 10 << qint64(9'999) << false << false;
        QTest::newRow("long, a window of cmdform active") << 10 << qint64(60'000) << true << false;
        QTest::newRow("turned off") << 0 << qint64(60'000) << false << false;
    }

    void dueWhenLongAndAway()
    {
        QFETCH(int, after);
        QFETCH(qint64, runTimeMs);
        QFETCH(bool, active);
        QFETCH(bool, due);
        const TEndNotice notice(std::make_unique<TDBusNotifier>(), std::chrono::seconds(after), Active(active));
        QCOMPARE(notice.Due(runTimeMs), due);
    }

    // The real exchange: Notify with cmdform's name, icon and desktop entry; "Show" (and the
    // default action, a click on the notification) only where there is a window to show.
    void notifyReachesTheService_data()
    {
        QTest::addColumn<bool>("window");
        QTest::addColumn<QStringList>("actions");
        QTest::newRow("a run with a window") << true << QStringList{"default", "Show", "show", "Show"};
        QTest::newRow("a run without one") << false << QStringList{};
    }

    void notifyReachesTheService()
    {
        QFETCH(bool, window);
        QFETCH(QStringList, actions);
        QWidget shown;
        TEndNotice notice(std::make_unique<TDBusNotifier>(), std::chrono::seconds(10), Active(false));
        QSignalSpy idle(&notice, &TEndNotice::Idle);
        notice.Send(QStringLiteral("sh holiday.mp4"), TExitStatus{false, 3}, 12'000, window ? &shown : nullptr);
        QVERIFY(notice.Busy());
        QVERIFY(idle.wait(kWaitMs));
        QVERIFY(!notice.Busy());
        QCOMPARE(FService->Calls.size(), 1);
        const TNotifyCall& call = FService->Calls[0];
        QCOMPARE(call.App, QStringLiteral("cmdform"));
        QCOMPARE(call.Replaces, 0U);
        QCOMPARE(call.Icon, QStringLiteral("cmdform"));
        QCOMPARE(call.Summary, QStringLiteral("sh holiday.mp4: failed with status 3"));
        QCOMPARE(call.Body, QString());
        QCOMPARE(call.Actions, actions);
        QCOMPARE(call.Hints.value("desktop-entry").toString(), QStringLiteral("cmdform"));
        QCOMPARE(call.Hints.value("urgency").metaType(),
                 QMetaType::fromType<uchar>()); // a byte, as the service reads it
        QCOMPARE(call.Hints.value("urgency").toInt(), 1);
        QCOMPARE(call.Timeout, -1);
    }

    // The service tells which action was invoked on which notification: "Show" (or a click on
    // the notification) raises that notice's window, and nothing else does. Once the window is
    // gone the notice is taken back, since its Show can no longer work.
    void showRaisesTheWindowAndClosingWithdraws()
    {
        auto window = std::make_unique<QWidget>();
        window->showMinimized();
        TEndNotice notice(std::make_unique<TDBusNotifier>(), std::chrono::seconds(10), Active(false));
        QSignalSpy idle(&notice, &TEndNotice::Idle);
        notice.Send(QStringLiteral("sh"), TExitStatus{false, 1}, 12'000, window.get());
        QVERIFY(idle.wait(kWaitMs));
        const uint id = TFakeNotifications::kFirstId;

        InvokeAction(id + 7, QStringLiteral("show")); // another program's notification
        InvokeAction(id, QStringLiteral("dismiss"));  // an action that is not ours
        QTest::qWait(200);
        QVERIFY(window->isMinimized());
        InvokeAction(id, QStringLiteral("show"));
        QTRY_VERIFY_WITH_TIMEOUT(!window->isMinimized(), kWaitMs);
        QVERIFY(window->isVisible());
        window->showMinimized();
        InvokeAction(id, QStringLiteral("default"));
        QTRY_VERIFY_WITH_TIMEOUT(!window->isMinimized(), kWaitMs);

        window.reset();
        QTRY_COMPARE_WITH_TIMEOUT(FService->Closed, QList<uint>{id}, kWaitMs);
    }

    // Without the service the call fails at once and nothing waits; without a session bus
    // nothing is sent at all (no bus is started for it).
    void withoutTheServiceNothingFails_data()
    {
        QTest::addColumn<bool>("bus");
        QTest::newRow("a bus without the service") << true;
        QTest::newRow("no bus") << false;
    }

    void withoutTheServiceNothingFails()
    {
        QFETCH(bool, bus);
        QDBusConnection service(QStringLiteral("fake-service"));
        QVERIFY(service.unregisterService(kInterface));
        const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
        if (!bus) {
            qunsetenv("DBUS_SESSION_BUS_ADDRESS");
            qputenv("XDG_RUNTIME_DIR", "/nonexistent");
        }
        TEndNotice notice(std::make_unique<TDBusNotifier>(), std::chrono::seconds(10), Active(false));
        QSignalSpy idle(&notice, &TEndNotice::Idle);
        notice.Send(QStringLiteral("sh"), TExitStatus{false, 1}, 12'000);
        QCOMPARE(notice.Busy(), bus);
        if (bus)
            QVERIFY(idle.wait(kWaitMs));
        qputenv("DBUS_SESSION_BUS_ADDRESS", FAddress.toUtf8());
        qputenv("XDG_RUNTIME_DIR", runtime);
        QVERIFY(service.registerService(kInterface));
        QVERIFY(FService->Calls.isEmpty());
    }
};

QTEST_MAIN(TestEndNotice)
#include "tst_endnotice.moc"
