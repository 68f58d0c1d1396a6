#pragma once
// TEndNotice: the desktop notification that says a long run has ended while the user was away
// from cmdform's windows, what it is called and how it ended; its "Show" brings the run's window
// up when there is one.

#include "app/output/DesktopNotifier.h"
#include "platform/WatchedProcess.h"

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <chrono>
#include <functional>
#include <map>
#include <memory>

/// "ffmpeg holiday.mp4: done in 2 min 3 s", "ffmpeg holiday.mp4: failed with status 1",
/// "ffmpeg holiday.mp4: killed by signal KILL": what a notice says of the run named run.
QString EndNoticeSummary(const QString& run, const TExitStatus& status, qint64 runTimeMs);

/// "convert 50 files: 50 runs done in 2 min 3 s", "…: 3 of 50 runs failed", "…: stopped after
/// 12 s": what a notice says of the batch named batch (--each) of runs, failed of which failed,
/// that ended with exitCode.
QString BatchNoticeSummary(const QString& batch, size_t runs, size_t failed, int exitCode, qint64 runTimeMs);

class TEndNotice : public QObject {
    Q_OBJECT

public:
    /// Whether one of cmdform's windows is active, so that the user sees the end there.
    using TActiveCheck = std::function<bool()>;

    /// Notices go through notifier, for runs of at least after; none at 0 s. Without a check,
    /// cmdform is active while one of its windows has the focus.
    TEndNotice(std::unique_ptr<TDesktopNotifier> notifier, std::chrono::seconds after, TActiveCheck active = {},
               QObject* parent = nullptr);
    ~TEndNotice() override;

    /// Whether a run that took runTimeMs and ends now gets a notice: it ran at least as long as
    /// set, and none of cmdform's windows is active. Asked as it ends, before a window opens for it.
    bool Due(qint64 runTimeMs) const;
    /// Tells the desktop that the run named run ended with status after runTimeMs. Where it has a
    /// window, the notice's Show raises it, and the notice is taken back once the window is gone.
    void Send(const QString& run, const TExitStatus& status, qint64 runTimeMs, QWidget* window = nullptr);
    /// The same with the notice's text given (a batch's, BatchNoticeSummary).
    void SendSummary(const QString& summary, QWidget* window = nullptr);
    /// Whether notices are still on their way to the desktop; Idle() once none is.
    bool Busy() const;

signals:
    void Idle();

private:
    void Show(quint32 notice);

    std::unique_ptr<TDesktopNotifier> FNotifier;
    std::chrono::seconds FAfter;
    TActiveCheck FActive;
    std::map<quint32, QPointer<QWidget>> FWindows;
};
