#include "app/output/LauncherEntry.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QFileInfo>
#include <QVariantMap>

#include <algorithm>
#include <cmath>

namespace {

// The desktop entry cmdform is installed with.
constexpr char kApplication[] = "application://cmdform.desktop";

// Only a bus the session already runs: without one, Qt's D-Bus would have one started on the fly
// (autolaunch), a daemon left behind by a progress bar.
bool SessionBusRunning()
{
    if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        return true;
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    return !runtime.isEmpty() && QFileInfo(runtime + QStringLiteral("/bus")).exists();
}

} // namespace

void TLauncherEntry::Show(std::optional<double> percent)
{
    const std::optional<int> whole =
        percent ? std::optional<int>(static_cast<int>(std::lround(std::clamp(*percent, 0.0, 100.0)))) : std::nullopt;
    if (whole == FShown)
        return;
    FShown = whole;
    if (!SessionBusRunning())
        return;
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return;
    QDBusMessage update =
        QDBusMessage::createSignal(QStringLiteral("/com/canonical/unity/launcherentry/cmdform"),
                                   QStringLiteral("com.canonical.Unity.LauncherEntry"), QStringLiteral("Update"));
    QVariantMap properties;
    properties.insert(QStringLiteral("progress"), whole ? *whole / 100.0 : 0.0);
    properties.insert(QStringLiteral("progress-visible"), whole.has_value());
    update << QString::fromLatin1(kApplication) << properties;
    bus.send(update);
}
