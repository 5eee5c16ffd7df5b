#pragma once
// Reads the links that are up from NetworkManager (and a modem's counts from
// ModemManager) on the system bus, and tells when something about them changed.
// The bus is the one DBUS_SYSTEM_BUS_ADDRESS names, as in every D-Bus program.
#include <QDBusConnection>
#include <QDBusMessage>
#include <QObject>
#include <QString>
#include <QVariantMap>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "ingest/live/CountedLinks.h"
#include "ingest/live/LiveConnections.h"

struct LinkScan {
  std::vector<LinkReading> up;
  bool allKnown = false;  // NetworkManager answered for every device
  std::vector<std::string> notes;
};

class LinkWatcher final : public QObject {
  Q_OBJECT

 public:
  // refreshMs: how often NetworkManager is asked to renew a device's statistics.
  LinkWatcher(LinkChoices choices, unsigned refreshMs, QObject* parent = nullptr);
  ~LinkWatcher() override;

  // Connects to the bus when not connected (at the start, or after it went away);
  // false while there is no bus.
  bool Connect();
  bool Connected() const;
  // The counted links up now. openKeys are the links the recorder has up: while
  // NetworkManager is away their kernel counters stand in.
  LinkScan Scan(const std::vector<std::string>& openKeys);

  // The interface a link's key names.
  static std::string InterfaceOfKey(const std::string& key);

 signals:
  // Something that may bring a link up or down changed; a scan tells what.
  void Changed();

 private slots:
  void OnPropertiesChanged(const QString& interface, const QVariantMap& changed, const QStringList& invalidated,
                           const QDBusMessage& message);
  void OnSignal();
  void OnOwnerChanged(const QString& name, const QString& oldOwner, const QString& newOwner);

 private:
  void Subscribe();
  std::optional<QVariantMap> GetAll(const QString& service, const QString& path, const QString& interface);
  std::optional<LinkReading> ReadDevice(const QString& path, LinkScan& scan);
  std::optional<Metered> ConnectionMetered(const QString& settingsPath);
  bool ReadBearer(const std::string& interfaceName, LinkReading& reading);
  void KernelReading(const std::string& interfaceName, LinkReading& reading) const;
  void Note(LinkScan& scan, std::string text);

  LinkChoices choices_;
  unsigned refreshMs_;
  QString name_;  // this connection's own name with QtDBus
  std::optional<QDBusConnection> bus_;
  std::set<std::string> told_;
};
