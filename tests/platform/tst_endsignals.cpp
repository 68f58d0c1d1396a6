// SIGTERM and SIGHUP caught for cmdform to end in its own time: told through the event loop, as
// often as they came, ignored ones left ignored, and the former actions back afterwards.

#include "platform/EndSignals.h"

#include <QSignalSpy>
#include <QTest>

#include <csignal>
#include <vector>

namespace {

// Reads a signal's current action without changing it, since passing a null new action makes
// sigaction only report the old one.
struct sigaction ActionOf(int signal)
{
    struct sigaction action{};
    ::sigaction(signal, nullptr, &action);
    return action;
}

// Installs a plain handler with an empty mask and no flags, so the action the test sets up is
// known exactly.
void SetHandler(int signal, void (*handler)(int))
{
    struct sigaction action{};
    action.sa_handler = handler;
    ::sigemptyset(&action.sa_mask);
    ::sigaction(signal, &action, nullptr);
}

} // namespace

class TestEndSignals : public QObject {
    Q_OBJECT

private slots:
    // Puts both signals back to their default action after each row, so a SIGHUP ignored in one
    // row does not carry into the next.
    void cleanup()
    {
        SetHandler(SIGTERM, SIG_DFL);
        SetHandler(SIGHUP, SIG_DFL);
    }

    void signalsAreToldThroughTheEventLoop_data()
    {
        QTest::addColumn<bool>("hangUpIgnored"); // as nohup starts a program
        QTest::addColumn<QList<int>>("raised");
        QTest::addColumn<QList<int>>("told");
        QTest::newRow("SIGTERM") << false << QList<int>{SIGTERM} << QList<int>{SIGTERM};
        QTest::newRow("SIGHUP") << false << QList<int>{SIGHUP} << QList<int>{SIGHUP};
        QTest::newRow("each time it comes")
            << false << QList<int>{SIGTERM, SIGHUP, SIGTERM} << QList<int>{SIGTERM, SIGHUP, SIGTERM};
        QTest::newRow("an ignored SIGHUP stays ignored") << true << QList<int>{SIGHUP, SIGTERM} << QList<int>{SIGTERM};
    }

    void signalsAreToldThroughTheEventLoop()
    {
        QFETCH(bool, hangUpIgnored);
        QFETCH(QList<int>, raised);
        QFETCH(QList<int>, told);
        // SIGHUP is ignored before TEndSignals is made, as the last row needs: the object must
        // then leave SIGHUP alone and take only SIGTERM.
        if (hangUpIgnored)
            SetHandler(SIGHUP, SIG_IGN);
        // The former actions are read after any ignoring, so the final checks expect the ignore to
        // come back, not the default.
        const struct sigaction formerTerm = ActionOf(SIGTERM);
        const struct sigaction formerHangUp = ActionOf(SIGHUP);
        {
            TEndSignals endSignals;
            const std::vector<int> caught = endSignals.Caught();
            const std::vector<int> expected =
                hangUpIgnored ? std::vector<int>{SIGTERM} : std::vector<int>{SIGHUP, SIGTERM};
            QCOMPARE(caught, expected);
            QSignalSpy received(&endSignals, &TEndSignals::Received);
            for (int signal : raised)
                QCOMPARE(::raise(signal), 0); // a default action would end the test here
            // Received emissions arrive only while the event loop runs, and QTRY_COMPARE runs it
            // while waiting for the count to match.
            QTRY_COMPARE(received.size(), told.size());
            QList<int> numbers;
            for (const QList<QVariant>& arguments : received)
                numbers << arguments.at(0).toInt();
            QCOMPARE(numbers, told);
        }
        // Only sa_handler is compared, after the object's scope has closed, to check that its
        // destruction restored the earlier actions.
        QVERIFY(ActionOf(SIGTERM).sa_handler == formerTerm.sa_handler);
        QVERIFY(ActionOf(SIGHUP).sa_handler == formerHangUp.sa_handler);
    }
};

QTEST_GUILESS_MAIN(TestEndSignals)
#include "tst_endsignals.moc"
