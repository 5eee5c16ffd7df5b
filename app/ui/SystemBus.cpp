#include "app/ui/SystemBus.h"

#include <QDBusConnectionInterface>
#include <QDBusReply>

namespace {
constexpr int kBusTimeoutMilliseconds = 500;
}

bool BusNameHasOwner(const QDBusConnection& bus, const QString& name, int timeoutMs) {
  if (!bus.isConnected()) return false;
  QDBusConnectionInterface* daemon = bus.interface();
  if (!daemon) return false;
  const int before = daemon->timeout();
  daemon->setTimeout(timeoutMs);
  const QDBusReply<bool> owned = daemon->isServiceRegistered(name);
  daemon->setTimeout(before);
  return owned.isValid() && owned.value();
}

bool NetworkManagerRunning() {
  // A connection of its own, closed again: asked once, at the first start. The address is
  // read here, as libdbus keeps the one it read first for the whole process.
  const QByteArray given = qgetenv("DBUS_SYSTEM_BUS_ADDRESS");
  const QString address =
      given.isEmpty() ? QStringLiteral("unix:path=/var/run/dbus/system_bus_socket") : QString::fromUtf8(given);
  const QString name = QStringLiteral("dialtally-first-start");
  bool running = false;
  {
    const QDBusConnection bus = QDBusConnection::connectToBus(address, name);
    running = BusNameHasOwner(bus, QStringLiteral("org.freedesktop.NetworkManager"), kBusTimeoutMilliseconds);
  }
  QDBusConnection::disconnectFromBus(name);
  return running;
}
