#pragma once
// TDBusNotifier: notifications through the desktop's notification service
// (org.freedesktop.Notifications on the session bus), asked without waiting; its actions and the
// closing of a notification are heard through the service's signals.

#include "app/output/DesktopNotifier.h"

#include <QDBusMessage>

#include <functional>
#include <map>
#include <set>

class TDBusNotifier : public TDesktopNotifier {
    Q_OBJECT

public:
    using TDesktopNotifier::TDesktopNotifier;

    /// Notify, as the application "cmdform" with its icon and desktop entry; with Show, the
    /// actions "default" and "show" (labelled "Show"). Without a session bus that runs (none is
    /// started for it) or without the service, nothing is shown.
    quint32 Send(const TNotice& notice) override;
    /// CloseNotification, once the service has said which notification it is.
    void Withdraw(quint32 notice) override;
    bool Busy() const override { return FPending > 0; }

private slots:
    void ActionInvoked(uint id, const QString& action);
    void NotificationClosed(uint id, uint reason);

private:
    bool Connect();
    void Call(const QDBusMessage& call, const std::function<void(const QDBusMessage& reply)>& answered);
    void Close(uint id);

    quint32 FLastNotice = 0;
    std::map<quint32, uint> FShown; ///< the service's id of each notice it shows
    std::set<quint32> FAwaited;     ///< sent, the service's id not yet known
    std::set<quint32> FWithdrawn;   ///< withdrawn before the service said its id
    int FPending = 0;
    bool FSubscribed = false;
};
