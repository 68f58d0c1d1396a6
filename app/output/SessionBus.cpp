/*
 * Finds a bus only through the environment variable or the socket file under the runtime
 * directory, without connecting to it.
 */
#include "app/output/SessionBus.h"

#include <QFileInfo>
#include <QString>
#include <QtGlobal>

bool SessionBusRunning()
{
    if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        return true;
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    return !runtime.isEmpty() && QFileInfo(runtime + QStringLiteral("/bus")).exists();
}
