#include "LinkWatcher.h"

#include <QDBusArgument>
#include <QDBusConnectionInterface>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QMetaType>
#include <algorithm>
#include <atomic>

#include "KernelCounters.h"

using NestedMap = QMap<QString, QVariantMap>;
Q_DECLARE_METATYPE(NestedMap)

namespace {

const QString kNm = QStringLiteral("org.freedesktop.NetworkManager");
const QString kNmPath = QStringLiteral("/org/freedesktop/NetworkManager");
const QString kDevice = QStringLiteral("org.freedesktop.NetworkManager.Device");
const QString kStatistics = QStringLiteral("org.freedesktop.NetworkManager.Device.Statistics");
const QString kActive = QStringLiteral("org.freedesktop.NetworkManager.Connection.Active");
const QString kSettingsConnection = QStringLiteral("org.freedesktop.NetworkManager.Settings.Connection");
const QString kMm = QStringLiteral("org.freedesktop.ModemManager1");
const QString kMmPath = QStringLiteral("/org/freedesktop/ModemManager1");
const QString kBearer = QStringLiteral("org.freedesktop.ModemManager1.Bearer");
const QString kProperties = QStringLiteral("org.freedesktop.DBus.Properties");
const QString kObjectManager = QStringLiteral("org.freedesktop.DBus.ObjectManager");
constexpr int kCallTimeoutMs = 3000;
constexpr std::uint64_t kDeviceActivated = 100;  // NM_DEVICE_STATE_ACTIVATED

// Values of the wrong type are none, never a crash or a number made up.
std::optional<std::uint64_t> Unsigned(const QVariant& v) {
  switch (v.metaType().id()) {
    case QMetaType::ULongLong: return v.toULongLong();
    case QMetaType::UInt:
    case QMetaType::UShort:
    case QMetaType::UChar: return v.toUInt();
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::Short: {
      const qlonglong n = v.toLongLong();
      if (n < 0) return std::nullopt;
      return static_cast<std::uint64_t>(n);
    }
    default: return std::nullopt;
  }
}

std::optional<std::int64_t> Signed(const QVariant& v) {
  switch (v.metaType().id()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::UInt:
    case QMetaType::UShort:
    case QMetaType::UChar: return v.toLongLong();
    default: return std::nullopt;
  }
}

QString Text(const QVariant& v) { return v.metaType().id() == QMetaType::QString ? v.toString() : QString(); }

QString ObjectPath(const QVariant& v) {
  if (v.metaType() == QMetaType::fromType<QDBusObjectPath>()) return v.value<QDBusObjectPath>().path();
  return {};
}

QList<QDBusObjectPath> Paths(const QVariant& v) {
  if (v.metaType() == QMetaType::fromType<QDBusArgument>()) {
    const auto arg = v.value<QDBusArgument>();
    if (arg.currentSignature() == QLatin1String("ao")) return qdbus_cast<QList<QDBusObjectPath>>(arg);
  }
  if (v.metaType() == QMetaType::fromType<QList<QDBusObjectPath>>()) return v.value<QList<QDBusObjectPath>>();
  return {};
}

QVariantMap Map(const QVariant& v) {
  if (v.metaType() == QMetaType::fromType<QDBusArgument>()) {
    const auto arg = v.value<QDBusArgument>();
    if (arg.currentSignature() == QLatin1String("a{sv}")) return qdbus_cast<QVariantMap>(arg);
  }
  if (v.metaType() == QMetaType::fromType<QVariantMap>()) return v.toMap();
  return {};
}

std::string Std(const QString& s) { return s.toStdString(); }

}  // namespace

LinkWatcher::LinkWatcher(LinkChoices choices, unsigned refreshMs, QObject* parent)
    : QObject(parent), choices_(std::move(choices)), refreshMs_(refreshMs) {
  qDBusRegisterMetaType<NestedMap>();
}

LinkWatcher::~LinkWatcher() {
  if (bus_) QDBusConnection::disconnectFromBus(name_);
}

bool LinkWatcher::Connected() const { return bus_ && bus_->isConnected(); }

bool LinkWatcher::Connect() {
  if (Connected()) return true;
  if (bus_) {
    // The bus went away: a connection of QtDBus never comes back, a new one is made.
    bus_.reset();
    QDBusConnection::disconnectFromBus(name_);
  }
  static std::atomic<int> made{0};
  name_ = QStringLiteral("dialtally-recorder-%1").arg(++made);
  QDBusConnection bus = QDBusConnection::connectToBus(QDBusConnection::SystemBus, name_);
  if (!bus.isConnected()) {
    QDBusConnection::disconnectFromBus(name_);
    return false;
  }
  bus_ = bus;
  Subscribe();
  return true;
}

void LinkWatcher::Subscribe() {
  QDBusConnection& bus = *bus_;
  for (const QString& service : {kNm, kMm}) {
    bus.connect(service, QString(), kProperties, QStringLiteral("PropertiesChanged"), this,
                SLOT(OnPropertiesChanged(QString, QVariantMap, QStringList, QDBusMessage)));
  }
  bus.connect(kNm, kNmPath, kNm, QStringLiteral("DeviceAdded"), this, SLOT(OnSignal()));
  bus.connect(kNm, kNmPath, kNm, QStringLiteral("DeviceRemoved"), this, SLOT(OnSignal()));
  bus.connect(kNm, QString(), kDevice, QStringLiteral("StateChanged"), this, SLOT(OnSignal()));
  bus.connect(kMm, kMmPath, kObjectManager, QStringLiteral("InterfacesAdded"), this, SLOT(OnSignal()));
  bus.connect(kMm, kMmPath, kObjectManager, QStringLiteral("InterfacesRemoved"), this, SLOT(OnSignal()));
  // A daemon that starts, stops or restarts.
  bus.connect(QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
              QStringLiteral("org.freedesktop.DBus"), QStringLiteral("NameOwnerChanged"), this,
              SLOT(OnOwnerChanged(QString, QString, QString)));
}

void LinkWatcher::OnPropertiesChanged(const QString& interface, const QVariantMap&, const QStringList&,
                                      const QDBusMessage&) {
  // The counters are read when the recorder reads; their own changes wake nothing.
  if (interface == kStatistics) return;
  emit Changed();
}

void LinkWatcher::OnSignal() { emit Changed(); }

void LinkWatcher::OnOwnerChanged(const QString& name, const QString&, const QString&) {
  if (name == kNm || name == kMm) emit Changed();
}

std::optional<QVariantMap> LinkWatcher::GetAll(const QString& service, const QString& path, const QString& interface) {
  QDBusMessage call = QDBusMessage::createMethodCall(service, path, kProperties, QStringLiteral("GetAll"));
  call << interface;
  const QDBusMessage reply = bus_->call(call, QDBus::Block, kCallTimeoutMs);
  if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().size() != 1) return std::nullopt;
  const QVariant value = reply.arguments().at(0);
  if (value.metaType() != QMetaType::fromType<QDBusArgument>()) return std::nullopt;
  const auto arg = value.value<QDBusArgument>();
  if (arg.currentSignature() != QLatin1String("a{sv}")) return std::nullopt;
  return qdbus_cast<QVariantMap>(arg);
}

void LinkWatcher::Note(LinkScan& scan, std::string text) {
  // The same fault is found at every reading: told once.
  if (told_.insert(text).second) scan.notes.push_back(std::move(text));
}

std::string LinkWatcher::InterfaceOfKey(const std::string& key) { return key.substr(0, key.find('\t')); }

LinkScan LinkWatcher::Scan(const std::vector<std::string>& openKeys) {
  LinkScan scan;
  const bool nm = Connected() && bus_->interface()->isServiceRegistered(kNm).value();
  std::optional<QVariantMap> manager;
  if (nm) manager = GetAll(kNm, kNmPath, kNm);
  if (manager) {
    // While NetworkManager starts (or starts again) it may not list every device yet.
    const QVariant startup = manager->value(QStringLiteral("Startup"));
    scan.allKnown = !(startup.metaType().id() == QMetaType::Bool && startup.toBool());
    for (const QDBusObjectPath& device : Paths(manager->value(QStringLiteral("Devices")))) {
      if (auto reading = ReadDevice(device.path(), scan)) scan.up.push_back(std::move(*reading));
    }
  }
  if (scan.allKnown) return scan;
  // What NetworkManager does not tell now: the links already up go on as long as their interface is there.
  for (const std::string& key : openKeys) {
    if (std::any_of(scan.up.begin(), scan.up.end(), [&](const LinkReading& r) { return r.key == key; })) continue;
    const std::string name = InterfaceOfKey(key);
    LinkReading reading{key};
    if (!InterfaceExists(name)) {
      reading.down = true;
    } else {
      KernelReading(name, reading);
      // The index tells a device made anew; without NetworkManager it is the kernel's.
      if (const auto index = InterfaceIndex(name)) reading.activation = "ifindex " + std::to_string(*index);
    }
    scan.up.push_back(std::move(reading));
  }
  return scan;
}

std::optional<LinkReading> LinkWatcher::ReadDevice(const QString& path, LinkScan& scan) {
  const auto device = GetAll(kNm, path, kDevice);
  if (!device) {
    // Gone between the list and now, or not answering: nothing is known of it.
    scan.allKnown = false;
    return std::nullopt;
  }
  if (Unsigned(device->value(QStringLiteral("State"))) != kDeviceActivated) return std::nullopt;
  const QString active = ObjectPath(device->value(QStringLiteral("ActiveConnection")));
  if (active.isEmpty() || active == QLatin1String("/")) return std::nullopt;
  LinkTraits traits;
  const auto type = Unsigned(device->value(QStringLiteral("DeviceType")));
  traits.kind = type ? LinkKindOfDeviceType(static_cast<std::uint32_t>(*type)) : LinkKind::Other;
  if (const auto metered = Unsigned(device->value(QStringLiteral("Metered"))))
    traits.deviceMetered = MeteredOf(static_cast<std::uint32_t>(*metered));
  QString name = Text(device->value(QStringLiteral("IpInterface")));
  if (name.isEmpty()) name = Text(device->value(QStringLiteral("Interface")));
  traits.interfaceName = Std(name);
  if (name.isEmpty()) {
    Note(scan, Std(path) + ": a device without an interface name is passed over");
    return std::nullopt;
  }
  const auto connection = GetAll(kNm, active, kActive);
  if (connection) {
    traits.connectionId = Std(Text(connection->value(QStringLiteral("Id"))));
    traits.connectionUuid = Std(Text(connection->value(QStringLiteral("Uuid"))));
    const QString settings = ObjectPath(connection->value(QStringLiteral("Connection")));
    if (!settings.isEmpty() && settings != QLatin1String("/"))
      traits.connectionMetered = ConnectionMetered(settings).value_or(Metered::Unknown);
  }
  if (!CountsLink(traits, choices_)) return std::nullopt;

  LinkReading reading;
  const std::string connectionName = !traits.connectionUuid.empty() ? traits.connectionUuid
                                     : !traits.connectionId.empty() ? traits.connectionId
                                                                    : Std(active);
  reading.key = traits.interfaceName + '\t' + connectionName;
  // A device made anew gets a new index: then it is a new connection.
  std::optional<std::uint64_t> index = Unsigned(device->value(QStringLiteral("Ifindex")));
  if (!index || *index == 0) index = InterfaceIndex(traits.interfaceName);
  if (index) reading.activation = "ifindex " + std::to_string(*index);

  if (const auto stats = GetAll(kNm, path, kStatistics)) {
    const auto sent = Unsigned(stats->value(QStringLiteral("TxBytes")));
    const auto received = Unsigned(stats->value(QStringLiteral("RxBytes")));
    const auto refresh = Unsigned(stats->value(QStringLiteral("RefreshRateMs")));
    if (sent && received) {
      reading.counterSource = "statistics";
      if (!refresh || *refresh == 0 || *refresh > refreshMs_) {
        // Not renewed (or seldom): ask for it. Until it is, the values may be old and
        // count as not read.
        QDBusMessage set = QDBusMessage::createMethodCall(kNm, path, kProperties, QStringLiteral("Set"));
        set << kStatistics << QStringLiteral("RefreshRateMs") << QVariant::fromValue(QDBusVariant(refreshMs_));
        const QDBusMessage reply = bus_->call(set, QDBus::Block, kCallTimeoutMs);
        if (reply.type() == QDBusMessage::ReplyMessage) {
          if (!refresh || *refresh == 0) return reading;
        } else if (!refresh || *refresh == 0) {
          Note(scan, traits.interfaceName + ": its statistics are not renewed (" + Std(reply.errorMessage()) +
                         "); the kernel's counters are read instead");
          KernelReading(traits.interfaceName, reading);
          return reading;
        }
      }
      reading.transmitted = sent;
      reading.received = received;
      return reading;
    }
    if (stats->contains(QStringLiteral("TxBytes")) || stats->contains(QStringLiteral("RxBytes")))
      Note(scan, traits.interfaceName + ": its statistics are not numbers; other counters are read");
  }
  if (traits.kind == LinkKind::Modem && ReadBearer(traits.interfaceName, reading)) return reading;
  KernelReading(traits.interfaceName, reading);
  return reading;
}

std::optional<Metered> LinkWatcher::ConnectionMetered(const QString& settingsPath) {
  const QDBusMessage call =
      QDBusMessage::createMethodCall(kNm, settingsPath, kSettingsConnection, QStringLiteral("GetSettings"));
  const QDBusMessage reply = bus_->call(call, QDBus::Block, kCallTimeoutMs);
  if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().size() != 1) return std::nullopt;
  const QVariant value = reply.arguments().at(0);
  if (value.metaType() != QMetaType::fromType<QDBusArgument>()) return std::nullopt;
  const auto arg = value.value<QDBusArgument>();
  if (arg.currentSignature() != QLatin1String("a{sa{sv}}")) return std::nullopt;
  const NestedMap settings = qdbus_cast<NestedMap>(arg);
  const auto metered = Signed(settings.value(QStringLiteral("connection")).value(QStringLiteral("metered")));
  if (!metered) return std::nullopt;
  return MeteredOfSetting(*metered);
}

bool LinkWatcher::ReadBearer(const std::string& interfaceName, LinkReading& reading) {
  if (!bus_->interface()->isServiceRegistered(kMm).value()) return false;
  QDBusMessage call = QDBusMessage::createMethodCall(kMm, kMmPath, kObjectManager, QStringLiteral("GetManagedObjects"));
  const QDBusMessage reply = bus_->call(call, QDBus::Block, kCallTimeoutMs);
  if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().size() != 1) return false;
  const QVariant value = reply.arguments().at(0);
  if (value.metaType() != QMetaType::fromType<QDBusArgument>()) return false;
  const auto arg = value.value<QDBusArgument>();
  if (arg.currentSignature() != QLatin1String("a{oa{sa{sv}}}")) return false;
  QMap<QDBusObjectPath, NestedMap> objects;
  arg.beginMap();
  while (!arg.atEnd()) {
    QDBusObjectPath path;
    NestedMap interfaces;
    arg.beginMapEntry();
    arg >> path >> interfaces;
    arg.endMapEntry();
    objects.insert(path, interfaces);
  }
  arg.endMap();
  for (const NestedMap& interfaces : objects) {
    if (!interfaces.contains(kBearer)) continue;
    const QVariantMap bearer = interfaces.value(kBearer);
    if (Std(Text(bearer.value(QStringLiteral("Interface")))) != interfaceName) continue;
    if (bearer.value(QStringLiteral("Connected")).metaType().id() != QMetaType::Bool ||
        !bearer.value(QStringLiteral("Connected")).toBool())
      continue;
    const QVariantMap stats = Map(bearer.value(QStringLiteral("Stats")));
    const auto sent = Unsigned(stats.value(QStringLiteral("tx-bytes")));
    const auto received = Unsigned(stats.value(QStringLiteral("rx-bytes")));
    if (!sent || !received) return false;
    reading.counterSource = "bearer";
    reading.transmitted = sent;
    reading.received = received;
    return true;
  }
  return false;
}

void LinkWatcher::KernelReading(const std::string& interfaceName, LinkReading& reading) const {
  const KernelCounters counters = ReadKernelCounters(interfaceName);
  reading.counterSource = "kernel";
  reading.transmitted = counters.transmitted;
  reading.received = counters.received;
}
