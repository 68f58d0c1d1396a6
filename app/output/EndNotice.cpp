/*
 * Builds the text of a notice for one run or a batch. TEndNotice decides with Due whether a run's
 * end deserves a notice, sends it through the notifier it owns, and remembers each notice's
 * window. The notifier's ShowRequested raises that window, and the window's destruction withdraws
 * the notice. Busy and Idle pass straight through from the notifier.
 */
#include "app/output/EndNotice.h"

#include "app/output/BatchWindow.h"
#include "app/output/RunTitle.h"

#include <QGuiApplication>

QString EndNoticeSummary(const QString& run, const TExitStatus& status, qint64 runTimeMs)
{
    if (!status.Failed())
        return QObject::tr("%1: done in %2").arg(run, RunDuration(runTimeMs));
    if (status.Signalled)
        return QStringLiteral("%1: %2").arg(run, QString::fromStdString(status.Text()));
    // A run that ended without a signal and failed: "ffmpeg x: failed with status 1".
    return QObject::tr("%1: failed with status %2").arg(run).arg(status.Number);
}

QString BatchNoticeSummary(const QString& batch, size_t runs, size_t failed, int exitCode, qint64 runTimeMs)
{
    const int count = static_cast<int>(runs);
    if (exitCode == TBatchWindow::kAllSucceeded)
        return QObject::tr("%1: %n runs done in %2", nullptr, count).arg(batch, RunDuration(runTimeMs));
    if (exitCode == TBatchWindow::kStopped)
        return QObject::tr("%1: stopped after %2").arg(batch, RunDuration(runTimeMs));
    // Any other exit code counts as failures: "convert: 3 of 50 runs failed".
    return QObject::tr("%1: %2 of %n runs failed", nullptr, count).arg(batch).arg(failed);
}

TEndNotice::TEndNotice(std::unique_ptr<TDesktopNotifier> notifier, std::chrono::seconds after, TActiveCheck active,
                       QObject* parent)
    : QObject(parent), FNotifier(std::move(notifier)), FAfter(after), FActive(std::move(active))
{
    if (!FActive)
        FActive = [] { return QGuiApplication::focusWindow() != nullptr; };
    connect(FNotifier.get(), &TDesktopNotifier::ShowRequested, this, &TEndNotice::Show);
    connect(FNotifier.get(), &TDesktopNotifier::Idle, this, &TEndNotice::Idle);
}

TEndNotice::~TEndNotice() = default;

bool TEndNotice::Due(qint64 runTimeMs) const
{
    using std::chrono::milliseconds;
    // FAfter 0 turns notices off. With FAfter 60 s, a run of 59999 ms gets none and one of 60000
    // ms does, unless a window is active.
    return FAfter.count() > 0 && milliseconds(runTimeMs) >= FAfter && !FActive();
}

void TEndNotice::Send(const QString& run, const TExitStatus& status, qint64 runTimeMs, QWidget* window)
{
    SendSummary(EndNoticeSummary(run, status, runTimeMs), window);
}

void TEndNotice::SendSummary(const QString& summary, QWidget* window)
{
    // Show is offered only when there is a window to raise.
    const quint32 notice = FNotifier->Send({summary, QString(), window != nullptr});
    if (!window)
        return;
    FWindows[notice] = window;
    // Once the window is gone the notice has nothing left to show and is taken back.
    connect(window, &QObject::destroyed, this, [this, notice] {
        FWindows.erase(notice);
        FNotifier->Withdraw(notice);
    });
}

bool TEndNotice::Busy() const
{
    return FNotifier->Busy();
}

// The window comes up where it is, in front, as a click on it in the task bar would bring it.
void TEndNotice::Show(quint32 notice)
{
    const auto found = FWindows.find(notice);
    if (found == FWindows.end() || !found->second)
        return;
    QWidget* window = found->second;
    // Only the minimized flag is cleared, so a maximized window comes back maximized.
    window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->show();
    window->raise();
    window->activateWindow();
}
