/*
 * Sends each notice as an asynchronous Notify call on the session bus. Notices are numbered here
 * because the service's id arrives only with its reply. A number sits in FAwaited until the reply
 * comes, then moves to FShown with the service's id. If it was withdrawn meanwhile it sits in
 * FWithdrawn, and the reply handler closes the notification at once. ActionInvoked and
 * NotificationClosed map the service's ids back to numbers. FPending counts calls in flight and
 * Idle is emitted when it drops to zero.
 */
#include "app/output/DBusNotifier.h"

#include "app/output/SessionBus.h"

#include <QDBusConnection>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QStringList>
#include <QVariantMap>

namespace {

const QString kService = QStringLiteral("org.freedesktop.Notifications");
const QString kPath = QStringLiteral("/org/freedesktop/Notifications");
const QString kInterface = QStringLiteral("org.freedesktop.Notifications");
const QString kApplication = QStringLiteral("cmdform");
// How long a call may wait for its answer: a service that hangs is not waited for longer.
constexpr int kReplyTimeoutMs = 3000;
// The server's own choice of how long a notification shows.
constexpr int kServerDefaultTimeout = -1;
constexpr uchar kNormalUrgency = 1;

} // namespace

quint32 TDBusNotifier::Send(const TNotice& notice)
{
    // The number is taken even when nothing can be sent, so each call gets a new one.
    const quint32 number = ++FLastNotice;
    if (!Connect())
        return number;
    QStringList actions;
    if (notice.Show)
        actions << QStringLiteral("default") << tr("Show") << QStringLiteral("show") << tr("Show");
    QVariantMap hints;
    hints.insert(QStringLiteral("desktop-entry"), kApplication);
    hints.insert(QStringLiteral("urgency"), QVariant::fromValue(kNormalUrgency));
    QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, kInterface, QStringLiteral("Notify"));
    // Notify's arguments in order: application name, id to replace (0 for a new one), icon,
    // summary, body, actions, hints and expiry.
    call << kApplication << uint(0) << kApplication << notice.Summary << notice.Body << actions << hints
         << kServerDefaultTimeout;
    FAwaited.insert(number);
    Call(call, [this, number](const QDBusMessage& reply) {
        FAwaited.erase(number);
        if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
            return;
        const uint id = reply.arguments().constFirst().toUInt();
        // Withdrawn while the reply was on its way: closed now instead of being recorded.
        if (FWithdrawn.erase(number) > 0)
            Close(id);
        else
            FShown[number] = id;
    });
    return number;
}

void TDBusNotifier::Withdraw(quint32 notice)
{
    if (const auto shown = FShown.find(notice); shown != FShown.end()) {
        const uint id = shown->second;
        FShown.erase(shown);
        Close(id);
    } else if (FAwaited.contains(notice)) {
        FWithdrawn.insert(notice);
    }
}

void TDBusNotifier::ActionInvoked(uint id, const QString& action)
{
    if (action != u"default" && action != u"show")
        return;
    // The service names the notification by its id, so the shown notices are searched for it.
    for (const auto& [notice, shownId] : FShown) {
        if (shownId == id) {
            emit ShowRequested(notice);
            return;
        }
    }
}

void TDBusNotifier::NotificationClosed(uint id, uint /*reason*/)
{
    // Whatever the reason it closed, its id can no longer be withdrawn or invoked.
    std::erase_if(FShown, [id](const auto& shown) { return shown.second == id; });
}

// The session's bus, with the service's signals heard from the first notice on.
bool TDBusNotifier::Connect()
{
    if (!SessionBusRunning())
        return false;
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return false;
    // The signals are subscribed once, with the first notice that reaches a bus.
    if (!FSubscribed) {
        bus.connect(kService, kPath, kInterface, QStringLiteral("ActionInvoked"), this,
                    SLOT(ActionInvoked(uint, QString)));
        bus.connect(kService, kPath, kInterface, QStringLiteral("NotificationClosed"), this,
                    SLOT(NotificationClosed(uint, uint)));
        FSubscribed = true;
    }
    return true;
}

void TDBusNotifier::Call(const QDBusMessage& call, const std::function<void(const QDBusMessage& reply)>& answered)
{
    auto* watcher = new QDBusPendingCallWatcher(QDBusConnection::sessionBus().asyncCall(call, kReplyTimeoutMs), this);
    ++FPending;
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, answered](QDBusPendingCallWatcher* finished) {
        // Error replies and timeouts reach the handler too, which ignores them.
        answered(finished->reply());
        finished->deleteLater();
        // Close calls count as well, so Idle means no call of any kind waits.
        if (--FPending == 0)
            emit Idle();
    });
}

void TDBusNotifier::Close(uint id)
{
    QDBusMessage call =
        QDBusMessage::createMethodCall(kService, kPath, kInterface, QStringLiteral("CloseNotification"));
    call << id;
    Call(call, [](const QDBusMessage&) {});
}
