/*
 * Sends cmdform's progress to the dock as a launcher-entry D-Bus signal, sending again only when
 * the rounded whole percent, or whether one is shown, changes.
 */
#include "app/output/LauncherEntry.h"

#include "app/output/SessionBus.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QVariantMap>

#include <algorithm>
#include <cmath>

namespace {

// The desktop entry cmdform is installed with.
constexpr char kApplication[] = "application://cmdform.desktop";

} // namespace

void TLauncherEntry::Show(std::optional<double> percent)
{
    // Clamped, then rounded to whole percent: 130 becomes 100, and 42.6 becomes 43.
    const std::optional<int> whole =
        percent ? std::optional<int>(static_cast<int>(std::lround(std::clamp(*percent, 0.0, 100.0)))) : std::nullopt;
    if (whole == FShown)
        return;
    // Stored before the bus checks, so a value dropped for want of a bus is not resent until it
    // changes.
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
    // The signal takes a fraction, so 43 becomes 0.43.
    properties.insert(QStringLiteral("progress"), whole ? *whole / 100.0 : 0.0);
    properties.insert(QStringLiteral("progress-visible"), whole.has_value());
    update << QString::fromLatin1(kApplication) << properties;
    bus.send(update);
}
