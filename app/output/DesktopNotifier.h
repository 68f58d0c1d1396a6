#pragma once
// TDesktopNotifier: notifications on the desktop, the seam that the notice of a run's end
// (TEndNotice) sends through; TDBusNotifier is the desktop's own, tests put their own in.

#include <QObject>
#include <QString>

/// A notification as the user reads it; with Show it offers to show what it is about.
struct TNotice {
    QString Summary;
    QString Body;
    bool Show = false;
};

class TDesktopNotifier : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    /// Hands notice to the desktop without waiting for it; the number it is known by here (never
    /// 0). Without a desktop to show it, nothing happens and nothing fails.
    virtual quint32 Send(const TNotice& notice) = 0;
    /// Takes the notice back, when the desktop still shows it.
    virtual void Withdraw(quint32 notice) = 0;
    /// Whether something handed to the desktop has not been answered yet.
    virtual bool Busy() const = 0;

signals:
    /// The user asked the notice to show what it is about.
    void ShowRequested(quint32 notice);
    /// Nothing handed to the desktop waits for its answer any more.
    void Idle();
};
