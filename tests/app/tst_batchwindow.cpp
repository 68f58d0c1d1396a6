// The batch window of --each: real runs through the real launcher, at most so many at once, their
// states and the batch's exit status, Stop, "Run failed again", the output it keeps, and a batch
// of ten thousand rows.

#include "EnvironmentWith.h"

#include "app/output/BatchModel.h"
#include "app/output/BatchRuns.h"
#include "app/output/BatchWindow.h"
#include "app/output/OutputText.h"
#include "core/CommandLauncher.h"
#include "platform/DesktopLauncher.h"

#include <QFile>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>

#include <algorithm>
#include <map>

namespace {

// Only a limit for a batch that hangs: a sanitized build runs 300 runs slowly.
constexpr int kWaitMs = 90000;

using TState = TBatchRuns::TState;

// A batch window over the real launcher whose items each run the shell script given, with the
// item's name as its parameter, in the test's folder.
struct TBatch {
    TBatch(const QString& folder, const QByteArray& script, const QStringList& names, int jobs,
           bool closeWhenAllSucceed = false)
        : Environment(EnvironmentWith({})), Folder(folder)
    {
        const QString file = folder + "/job.sh";
        QFile out(file);
        if (out.open(QIODevice::WriteOnly))
            out.write("cd \"" + folder.toLocal8Bit() + "\" || exit 99\n" + script + "\n");
        std::vector<TBatchItem> items;
        for (const QString& name : names)
            items.push_back(
                {name.toStdString(), "/bin/sh \"" + file.toStdString() + "\" \"" + name.toStdString() + "\""});
        Window = std::make_unique<TBatchWindow>(
            "batch", std::move(items),
            [this](std::size_t index) {
                return RunCommandWatched(Window->Items()[index].Command, Launcher, *Environment,
                                         TWatchedStreams::Pipes);
            },
            jobs, closeWhenAllSucceed);
        Window->SetCloseQuestion([this](QWidget*) {
            ++Asked;
            return Answer;
        });
        Window->show();
    }

    bool RunToEnd()
    {
        QSignalSpy ended(Window.get(), &TBatchWindow::Ended);
        Window->Start();
        return ended.wait(kWaitMs);
    }

    // The states of the items, in item order, as letters: w r d f s.
    QString States() const
    {
        QString states;
        for (std::size_t i = 0; i < Window->Items().size(); ++i)
            states += QStringLiteral("wrdfs").at(static_cast<int>(Window->Runs().State(i)));
        return states;
    }

    // The items of the list's rows, in the list's order.
    QStringList RowNames() const
    {
        QStringList names;
        const TBatchModel& model = Window->Model();
        for (int row = 0; row < model.rowCount(); ++row)
            names << model.index(row, TBatchModel::NameColumn).data().toString();
        return names;
    }

    QByteArray Read(const QString& name) const
    {
        QFile file(Folder + "/" + name);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    bool Exists(const QString& name) const { return QFile::exists(Folder + "/" + name); }

    TDesktopLauncher Launcher;
    std::unique_ptr<TEnvironment> Environment;
    QString Folder;
    std::unique_ptr<TBatchWindow> Window;
    int Asked = 0;
    TOutputWindow::TCloseChoice Answer = TOutputWindow::TCloseChoice::KeepOpen;
};

// The most runs that were going at one time, from the "start NS" and "end NS" lines each run
// wrote to its .times file.
int MostAtOnce(const TBatch& batch, const QStringList& names)
{
    std::multimap<qint64, int> events; // an end sorts before a start at the same time
    for (const QString& name : names) {
        for (const QByteArray& line : batch.Read(name + ".times").split('\n')) {
            const QList<QByteArray> words = line.split(' ');
            if (words.size() == 2)
                events.emplace(words[1].toLongLong(), words[0] == "start" ? 1 : -1);
        }
    }
    int going = 0, most = 0;
    for (const auto& [time, change] : events)
        most = std::max(most, going += change);
    return most;
}

} // namespace

class TestBatchWindow : public QObject {
    Q_OBJECT

    QTemporaryDir FDir;

    QString Folder(const char* name)
    {
        const QString folder = FDir.path() + "/" + name;
        QDir().mkpath(folder);
        return folder;
    }

private slots:
    // Five files, one failing: the states, 123, the failed row first once the batch ends, its
    // output under the list; "Run failed again" runs only that one and ends the batch again.
    void fiveFilesWithOneFailing()
    {
        TBatch batch(Folder("five"),
                     "echo \"$1\" >>runs.log\n"
                     "if [ \"$1\" = c.jpg ] && [ ! -e fixed ]; then echo \"c.jpg: no such frame\" >&2; exit 3; fi\n"
                     "echo \"converted $1\"; echo into \"$1.png\"",
                     {"a.jpg", "b.jpg", "c.jpg", "d.jpg", "e.jpg"}, 1, true);
        QSignalSpy ended(batch.Window.get(), &TBatchWindow::Ended);
        QVERIFY(batch.RunToEnd());
        QCOMPARE(batch.States(), QStringLiteral("ddfdd"));
        QCOMPARE(ended.first().at(0).toInt(), TBatchWindow::kSomeFailed);
        QCOMPARE(batch.Window->ExitCode(), TBatchWindow::kSomeFailed);
        QCOMPARE(batch.Read("runs.log"), QByteArray("a.jpg\nb.jpg\nc.jpg\nd.jpg\ne.jpg\n"));
        QVERIFY(batch.Window->isVisible());
        QCOMPARE(batch.RowNames(), QStringList({"c.jpg", "a.jpg", "b.jpg", "d.jpg", "e.jpg"}));
        QCOMPARE(batch.Window->Model().index(0, TBatchModel::StateColumn).data().toString(),
                 QStringLiteral("failed: exited with status 3"));
        QCOMPARE(batch.Window->ProgressText(), QStringLiteral("5 of 5 \u2014 1 failed"));
        QVERIFY(!batch.Window->StopButton()->isEnabled());
        QVERIFY(batch.Window->RunFailedAgainButton()->isEnabled());

        batch.Window->SelectItem(2);
        QCOMPARE(batch.Window->OutputText(), QStringLiteral("c.jpg: no such frame"));
        batch.Window->SelectItem(0);
        // Each line of a pipe starts at the left, as on a terminal.
        QCOMPARE(batch.Window->OutputText(), QStringLiteral("converted a.jpg\ninto a.jpg.png"));

        QFile(batch.Folder + "/fixed").open(QIODevice::WriteOnly);
        QTest::mouseClick(batch.Window->RunFailedAgainButton(), Qt::LeftButton);
        QVERIFY(ended.size() == 2 || ended.wait(kWaitMs));
        QCOMPARE(ended.last().at(0).toInt(), TBatchWindow::kAllSucceeded);
        QCOMPARE(batch.Read("runs.log"), QByteArray("a.jpg\nb.jpg\nc.jpg\nd.jpg\ne.jpg\nc.jpg\n"));
        QCOMPARE(batch.States(), QStringLiteral("ddddd"));
        // Every run has succeeded now: the window closes itself.
        QVERIFY(!batch.Window->isVisible());
    }

    // Closing itself is for a batch that succeeded throughout, and only when asked for.
    void closesItselfOnlyWhenAllSucceed_data()
    {
        QTest::addColumn<bool>("closeWhenAllSucceed");
        QTest::addColumn<QByteArray>("script");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<bool>("closed");
        QTest::newRow("all succeed") << true << QByteArray("exit 0") << 0 << true;
        QTest::newRow("all succeed, kept open") << false << QByteArray("exit 0") << 0 << false;
        QTest::newRow("one killed by a signal")
            << true << QByteArray("[ \"$1\" = 2 ] && kill -KILL $$; exit 0") << 123 << false;
    }

    void closesItselfOnlyWhenAllSucceed()
    {
        QFETCH(bool, closeWhenAllSucceed);
        QFETCH(QByteArray, script);
        QFETCH(int, exitCode);
        QFETCH(bool, closed);
        TBatch batch(Folder(QTest::currentDataTag()), script, {"1", "2", "3"}, 2, closeWhenAllSucceed);
        QVERIFY(batch.RunToEnd());
        QCOMPARE(batch.Window->ExitCode(), exitCode);
        QCOMPARE(batch.Window->isVisible(), !closed);
        QCOMPARE(batch.Asked, 0);
    }

    // With two jobs, two run at once and never more: each run records when it started and ended.
    void twoJobsRunTwoAtOnceAndNeverMore()
    {
        const QStringList names{"1", "2", "3", "4", "5", "6"};
        TBatch batch(Folder("jobs"),
                     "echo start $(date +%s%N) >\"$1.times\"; sleep 0.3; echo end $(date +%s%N) >>\"$1.times\"", names,
                     2);
        int mostRunning = 0;
        connect(&batch.Window->Runs(), &TBatchRuns::StateChanged, this,
                [&] { mostRunning = std::max(mostRunning, static_cast<int>(batch.Window->Runs().RunningCount())); });
        QVERIFY(batch.RunToEnd());
        QCOMPARE(batch.States(), QStringLiteral("dddddd"));
        QCOMPARE(MostAtOnce(batch, names), 2);
        QCOMPARE(mostRunning, 2);
    }

    // Stop interrupts the runs going on (SIGINT first, which they may catch) and cancels those
    // waiting, which never start; the batch's status is 130 and stays so.
    void stopInterruptsRunsAndCancelsWaiting()
    {
        TBatch batch(Folder("stop"),
                     "trap 'echo interrupted >\"$1.int\"; exit 130' INT\n"
                     ": >\"$1.started\"\n"
                     "sleep 30 & wait",
                     {"1", "2", "3", "4", "5"}, 2);
        QSignalSpy ended(batch.Window.get(), &TBatchWindow::Ended);
        batch.Window->Start();
        QTRY_VERIFY_WITH_TIMEOUT(batch.Exists("1.started") && batch.Exists("2.started"), kWaitMs);
        QCOMPARE(batch.States(), QStringLiteral("rrwww"));
        QVERIFY(batch.Window->StopButton()->isEnabled());
        QTest::mouseClick(batch.Window->StopButton(), Qt::LeftButton);
        QVERIFY(ended.wait(kWaitMs));
        QCOMPARE(ended.first().at(0).toInt(), TBatchWindow::kStopped);
        QCOMPARE(batch.Window->ExitCode(), TBatchWindow::kStopped);
        QCOMPARE(batch.States(), QStringLiteral("sssss"));
        QCOMPARE(batch.Read("1.int"), QByteArray("interrupted\n"));
        QCOMPARE(batch.Read("2.int"), QByteArray("interrupted\n"));
        QTest::qWait(200);
        for (const char* never : {"3.started", "4.started", "5.started"})
            QVERIFY2(!batch.Exists(never), never);
        QCOMPARE(batch.Window->Model().StateText(0), QStringLiteral("stopped"));
        QCOMPARE(batch.Window->Model().StateText(2), QStringLiteral("stopped before it started"));
        QVERIFY(!batch.Window->RunFailedAgainButton()->isEnabled());
    }

    // A run that cannot start is a failed row whose output says why; the others go on.
    void aRunThatCannotStartFails()
    {
        TBatch batch(Folder("start"), "echo ran", {"1", "2"}, 1);
        std::vector<TBatchItem> items{{"missing", "/nonexistent/convert x"}, {"fine", "/bin/echo ran"}};
        TBatchWindow window(
            "batch", items,
            [&](std::size_t index) {
                return RunCommandWatched(window.Items()[index].Command, batch.Launcher, *batch.Environment,
                                         TWatchedStreams::Pipes);
            },
            1, false);
        QSignalSpy ended(&window, &TBatchWindow::Ended);
        window.Start();
        QVERIFY(ended.size() == 1 || ended.wait(kWaitMs));
        QCOMPARE(window.ExitCode(), TBatchWindow::kSomeFailed);
        QCOMPARE(window.Model().StateText(0), QStringLiteral("failed to start"));
        QCOMPARE(window.Runs().State(1), TState::Done);
        window.SelectItem(0);
        QVERIFY2(window.OutputText().startsWith("Cannot run \"/nonexistent/convert\""),
                 qPrintable(window.OutputText()));
    }

    // A run keeps the last 64 KB of what it writes, and the note says what went.
    void aRunKeepsItsLast64KB()
    {
        TBatch batch(Folder("flood"), "seq 1 100000", {"flood"}, 1);
        QVERIFY(batch.RunToEnd());
        const TOutputText* text = batch.Window->Runs().Output(0);
        QVERIFY(text);
        QVERIFY(text->Dropped());
        QVERIFY(text->Size() <= TBatchRuns::kRunBudget);
        QCOMPARE(text->Line(text->EndLine() - 1).Text, QStringLiteral("100000"));
        batch.Window->SelectItem(0);
        QVERIFY(batch.Window->OutputText().endsWith("99999\n100000"));
        QVERIFY2(batch.Window->DroppedText().contains(QStringLiteral("were dropped to keep within 64 KB")),
                 qPrintable(batch.Window->DroppedText()));
    }

    // The batch keeps at most its 16 MB: the output of the runs that ended first goes first, and
    // the note of such a run says so.
    void theBatchDropsTheOldestOutputBeyondItsBudget()
    {
        QStringList names;
        for (int i = 0; i < 300; ++i)
            names << QString::number(i);
        TBatch batch(Folder("budget"), "seq 1 3000", names, 2);
        QVERIFY(batch.RunToEnd());
        const TBatchRuns& runs = batch.Window->Runs();
        QCOMPARE(batch.Window->ExitCode(), TBatchWindow::kAllSucceeded);
        QVERIFY(runs.DroppedOutputs() > 0);
        qsizetype kept = 0;
        for (std::size_t i = 0; i < static_cast<std::size_t>(names.size()); ++i)
            kept += runs.Output(i) ? runs.Output(i)->Size() : 0;
        QVERIFY(kept <= TBatchRuns::kBatchBudget);
        QVERIFY(runs.OutputDropped(0));
        QVERIFY(!runs.OutputDropped(299));
        batch.Window->SelectItem(0);
        QVERIFY2(batch.Window->DroppedText().contains(QStringLiteral("dropped to keep the batch within 16 MB")),
                 qPrintable(batch.Window->DroppedText()));
        batch.Window->SelectItem(299);
        QVERIFY(batch.Window->OutputText().endsWith("2999\n3000"));
    }

    // Closing while runs go on asks; the answer stops them (the window goes once they have),
    // leaves them running, or keeps the window.
    void closingWhileRunning_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("closedAtOnce");
        QTest::addColumn<bool>("closedAtEnd");
        QTest::newRow("stop") << int(TOutputWindow::TCloseChoice::Stop) << false << true;
        QTest::newRow("leave running") << int(TOutputWindow::TCloseChoice::LeaveRunning) << true << true;
        QTest::newRow("keep open") << int(TOutputWindow::TCloseChoice::KeepOpen) << false << false;
    }

    void closingWhileRunning()
    {
        QFETCH(int, answer);
        QFETCH(bool, closedAtOnce);
        QFETCH(bool, closedAtEnd);
        TBatch batch(Folder(QTest::currentDataTag()), ": >\"$1.started\"; sleep 1; : >\"$1.ended\"", {"1", "2"}, 1);
        batch.Answer = static_cast<TOutputWindow::TCloseChoice>(answer);
        batch.Window->Start();
        QTRY_VERIFY_WITH_TIMEOUT(batch.Exists("1.started"), kWaitMs);
        QCOMPARE(batch.Window->close(), closedAtOnce);
        QCOMPARE(batch.Asked, 1);
        QTRY_COMPARE_WITH_TIMEOUT(batch.Window->isVisible(), !closedAtEnd, kWaitMs);
        if (answer == int(TOutputWindow::TCloseChoice::LeaveRunning)) {
            // The run left running goes on to its end; the one waiting never starts.
            QTRY_VERIFY_WITH_TIMEOUT(batch.Exists("1.ended"), kWaitMs);
            QTest::qWait(300);
            QVERIFY(!batch.Exists("2.started"));
        }
        if (answer == int(TOutputWindow::TCloseChoice::Stop))
            QCOMPARE(batch.Window->ExitCode(), TBatchWindow::kStopped);
        if (answer == int(TOutputWindow::TCloseChoice::KeepOpen)) {
            QSignalSpy ended(batch.Window.get(), &TBatchWindow::Ended);
            QVERIFY(ended.wait(kWaitMs));
            QCOMPARE(batch.States(), QStringLiteral("dd"));
        }
    }

    // cmdform's end leaves the runs going on to run, starts no more, and closes without asking.
    void leavingRunsRunningClosesWithoutAsking()
    {
        TBatch batch(Folder("leave"), ": >\"$1.started\"; sleep 0.5; : >\"$1.ended\"", {"1", "2"}, 1);
        batch.Window->Start();
        QTRY_VERIFY_WITH_TIMEOUT(batch.Exists("1.started"), kWaitMs);
        batch.Window->LeaveRunsRunning();
        QVERIFY(!batch.Window->isVisible());
        QCOMPARE(batch.Asked, 0);
        QTRY_VERIFY_WITH_TIMEOUT(batch.Exists("1.ended"), kWaitMs);
        QTest::qWait(300);
        QVERIFY(!batch.Exists("2.started"));
    }

    // Ten thousand items: one list over a model, not a widget per row, and nothing started
    // before Start.
    void tenThousandItemsWithoutAWidgetPerRow()
    {
        std::vector<TBatchItem> items(10000, TBatchItem{"photo.jpg", "true"});
        int started = 0;
        TBatchWindow window(
            "batch", std::move(items),
            [&](std::size_t) {
                ++started;
                return TWatchedStart{"not started here", std::nullopt};
            },
            4, false);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(window.List()->model()->rowCount(), 10000);
        QVERIFY(window.findChildren<QWidget*>().size() < 100);
        QCOMPARE(started, 0);
        QVERIFY2(window.ProgressText().startsWith("0 of 10"), qPrintable(window.ProgressText()));
        QVERIFY(window.close());
    }
};

QTEST_MAIN(TestBatchWindow)
#include "tst_batchwindow.moc"
