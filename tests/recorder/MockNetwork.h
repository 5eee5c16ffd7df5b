#pragma once
// A private bus that stands in for the system bus, with python-dbusmock's
// NetworkManager on it, and the recorder run against it as a user's systemd runs it.
#include <QDBusConnection>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QVariantMap>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

class MockNetwork {
 public:
  // What is missing for a bus test on this machine; empty when nothing is.
  static std::string Missing();

  MockNetwork();
  ~MockNetwork();
  bool Ok() const { return ok_; }
  const QString& Address() const { return address_; }
  QProcessEnvironment Environment() const;

  // NetworkManager (dbusmock's template) comes up, or goes away as in a restart.
  // starting: it says it is still starting (Startup) until Started().
  bool StartNetworkManager(bool starting = false);
  void Started();
  void StopNetworkManager();
  // The bus goes away with everything on it, and comes back at the same address, empty.
  bool RestartBus();

  // A device, its connection's settings and, unless told otherwise, the device's
  // Statistics interface; its path. A connection keeps its UUID through a restart.
  QString AddDevice(const QString& name, std::uint32_t deviceType, const QString& ipInterface, std::uint32_t metered,
                    std::int32_t connectionMetered, const QString& connectionId, bool statistics = true,
                    const QString& uuid = QString());
  void SetCounters(const QString& device, std::uint64_t sent, std::uint64_t received);
  // Any value, of any type, as a daemon with a fault could give it.
  void SetProperty(const QString& path, const QString& interface, const QString& name, const QVariant& value);
  std::uint32_t RefreshRateMs(const QString& device);
  // The device's connection activated; the active connection's path.
  QString Activate(const QString& device);
  void Deactivate(const QString& device, const QString& active);

  // ModemManager with one modem and its bearer on the interface, whose Stats count.
  bool StartModemManager(const QString& interfaceName, bool connected = true);
  // The bearer's counts of its connection, and how long it has been connected.
  void SetBearerStats(std::uint64_t sent, std::uint64_t received, std::uint32_t duration = 0);
  // The bearer connects or disconnects, and the modem says so as ModemManager's do.
  void SetBearerConnected(bool connected);

  QString Error() const { return error_; }

 private:
  QDBusConnection Bus() const;
  bool Call(const QString& path, const QString& interface, const QString& method, const QVariantList& args,
            QVariant* result = nullptr, const QString& service = QStringLiteral("org.freedesktop.NetworkManager"));

  bool StartBus();

  bool ok_ = false;
  QString folder_;  // the bus's socket: a path, so that other network namespaces reach it too
  QString address_;
  QString connectionName_;
  std::unique_ptr<QProcess> daemon_;
  std::unique_ptr<QProcess> networkManager_;
  std::unique_ptr<QProcess> modemManager_;
  std::map<QString, QString> settingsOf_;  // device -> its connection's settings
  int activations_ = 0;
  QString error_;
};

// Waits, handling the bus's events, until done says so; false when it never did.
bool WaitFor(const std::function<bool()>& done, int seconds = 30);
