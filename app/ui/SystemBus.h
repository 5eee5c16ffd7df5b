#pragma once
// What the system bus says of the services the program may use.
#include <QDBusConnection>
#include <QString>

// Whether the name has an owner on this bus now; false without a bus, or when the bus
// gives no answer within timeoutMs.
bool BusNameHasOwner(const QDBusConnection& bus, const QString& name, int timeoutMs);

// Whether NetworkManager runs: its name is owned on the system bus (DBUS_SYSTEM_BUS_ADDRESS
// where it is set), asked with a short timeout so that a stuck bus holds no start up.
// No bus, or no answer: false, and nothing is said.
bool NetworkManagerRunning();
