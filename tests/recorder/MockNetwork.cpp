/*
 * Starts a private dbus-daemon in a temporary folder, runs python-dbusmock processes on it as
 * NetworkManager and, on request, ModemManager, and drives them by blocking D-Bus calls. The
 * constructor brings up the bus first and then NetworkManager, since each mock needs the bus
 * address in its environment. After that a device is added, activated by the path AddDevice
 * returned, and deactivated by the path Activate returned. Failures of processes and calls gather
 * as text in error_. Teardown runs the other way round: mocks, own connection, daemon, folder.
 */
#include "MockNetwork.h"

#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QStandardPaths>
#include <QThread>
#include <atomic>
#include <cstdlib>

using NestedMap = QMap<QString, QVariantMap>;
// Lets a QVariant carry the settings map, which goes over the bus as a{sa{sv}}, the shape
// AddConnection takes.
Q_DECLARE_METATYPE(NestedMap)

// A method of a mock object, as dbusmock's AddObject takes them: name, in, out, code.
struct MockMethod {
  QString name, in, out, code;
};
Q_DECLARE_METATYPE(MockMethod)
QDBusArgument& operator<<(QDBusArgument& arg, const MockMethod& m) {
  // The structure makes the four strings one (ssss) element, so that a list of methods is sent as
  // a(ssss) and not as loose strings.
  arg.beginStructure();
  arg << m.name << m.in << m.out << m.code;
  arg.endStructure();
  return arg;
}
// Must read the fields in the order the writer puts them. Registering the type with QtDBus needs
// both operators, though the mocks are only ever sent methods here.
const QDBusArgument& operator>>(const QDBusArgument& arg, MockMethod& m) {
  arg.beginStructure();
  arg >> m.name >> m.in >> m.out >> m.code;
  arg.endStructure();
  return arg;
}

namespace {
const QString kNm = QStringLiteral("org.freedesktop.NetworkManager");
const QString kMock = QStringLiteral("org.freedesktop.DBus.Mock");
// The object that takes the NetworkManager template's helper calls, such as AddEthernetDevice and
// AddActiveConnection.
const QString kMain = QStringLiteral("/org/freedesktop");
const QString kDevice = QStringLiteral("org.freedesktop.NetworkManager.Device");
const QString kStatistics = QStringLiteral("org.freedesktop.NetworkManager.Device.Statistics");

// Debian's python3 has python3-dbusmock; another python3 first on the PATH may not.
QString Python() {
  // Tried in order, and the first that can import dbusmock wins. Each turn has a fresh QProcess,
  // so a failed probe leaves nothing behind for the next.
  for (const QString& python : {QStringLiteral("/usr/bin/python3"), QStringLiteral("python3")}) {
    QProcess probe;
    probe.start(python, {QStringLiteral("-c"), QStringLiteral("import dbusmock")});
    // A program that is not there fails to start, which makes waitForFinished return false. The
    // exit code means something only after a normal exit, so the exit status is looked at first.
    if (probe.waitForFinished(20000) && probe.exitStatus() == QProcess::NormalExit && probe.exitCode() == 0)
      return python;
  }
  return {};
}

// Properties.Set wants its value as a D-Bus variant. Without this wrapping a bool would go out as
// plain "b" where "v" is expected.
QVariant Variant(const QVariant& v) { return QVariant::fromValue(QDBusVariant(v)); }
}  // namespace

// Checks the condition before the clock, so one that already holds succeeds even with zero
// seconds. The time limit is looked at only between checks: a condition that blocks can overrun
// it.
bool WaitFor(const std::function<bool()>& done, int seconds) {
  QElapsedTimer timer;
  timer.start();
  while (!done()) {
    if (timer.elapsed() > seconds * 1000) return false;
    // Signals from the bus reach objects of this thread only while events are processed. The call
    // returns at once when nothing is pending, so the sleep after it keeps the loop from spinning.
    QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    QThread::msleep(20);
  }
  return true;
}

// An empty result means that both tools were found; otherwise the text tells what to install.
std::string MockNetwork::Missing() {
  if (QStandardPaths::findExecutable(QStringLiteral("dbus-daemon")).isEmpty())
    return "dbus-daemon is not installed (scripts/setup)";
  if (Python().isEmpty()) return "python3-dbusmock is not installed (scripts/setup)";
  return {};
}

MockNetwork::MockNetwork() {
  // QtDBus can marshal these types only once they are registered, so this comes before the first
  // call that carries one.
  qDBusRegisterMetaType<NestedMap>();
  qDBusRegisterMetaType<MockMethod>();
  qDBusRegisterMetaType<QList<MockMethod>>();
  // mkdtemp writes the chosen name over the X's in place, hence a byte array of its own and not a
  // literal.
  QByteArray folder = QDir::tempPath().toUtf8() + "/dialtally-bus-XXXXXX";
  if (!::mkdtemp(folder.data())) {
    error_ = QStringLiteral("no folder for the bus");
    return;
  }
  // Set only once the folder exists; the destructor takes an empty folder_ as nothing to delete.
  folder_ = QString::fromUtf8(folder);
  ok_ = StartBus() && StartNetworkManager();
}

bool MockNetwork::StartBus() {
  daemon_ = std::make_unique<QProcess>();
  daemon_->start(QStringLiteral("dbus-daemon"),
                 {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address=1"),
                  QStringLiteral("--address=unix:path=") + folder_ + QStringLiteral("/bus")});
  if (!daemon_->waitForStarted(10000)) {
    error_ = QStringLiteral("dbus-daemon did not start");
    return false;
  }
  // The printed address is the sign that the daemon is listening. The wait also ends with false
  // when the daemon exits early, so a failed start does not hang here.
  while (!daemon_->canReadLine())
    if (!daemon_->waitForReadyRead(10000)) {
      error_ = QStringLiteral("dbus-daemon gave no address");
      return false;
    }
  // Without the daemon's guid, which a bus started again at the same place does not keep.
  daemon_->readLine();
  address_ = QStringLiteral("unix:path=") + folder_ + QStringLiteral("/bus");
  // QtDBus keeps connections by name and hands back the old one for a name in use, whatever the
  // address. Counting over all instances gives each start its own: the first is mock-network-1,
  // and a restart of its bus takes the next free number.
  static std::atomic<int> made{0};
  connectionName_ = QStringLiteral("mock-network-%1").arg(++made);
  if (!Bus().isConnected()) {
    error_ = QStringLiteral("cannot connect to ") + address_;
    return false;
  }
  return true;
}

const QString kMm = QStringLiteral("org.freedesktop.ModemManager1");
const QString kModemPath = QStringLiteral("/org/freedesktop/ModemManager1/Modem/0");
const QString kModem = QStringLiteral("org.freedesktop.ModemManager1.Modem");
const QString kBearerPath = QStringLiteral("/org/freedesktop/ModemManager1/Bearer/0");
const QString kBearer = QStringLiteral("org.freedesktop.ModemManager1.Bearer");
// MMModemState
constexpr int kModemRegistered = 8;
constexpr int kModemConnected = 11;

// The counters are cast to qulonglong because std::uint64_t can be unsigned long, which QtDBus
// does not marshal. They travel as "t", the duration as "u".
QVariantMap BearerStats(std::uint64_t sent, std::uint64_t received, std::uint32_t duration) {
  return {{QStringLiteral("tx-bytes"), QVariant::fromValue(qulonglong{sent})},
          {QStringLiteral("rx-bytes"), QVariant::fromValue(qulonglong{received})},
          {QStringLiteral("duration"), QVariant::fromValue(duration)}};
}

// Needs a running bus. The modem and its bearer are added only after the service name is up, and
// both take their state from the one flag: connected gives State 11 and Connected true, otherwise
// 8 and false.
bool MockNetwork::StartModemManager(const QString& interfaceName, bool connected) {
  modemManager_ = std::make_unique<QProcess>();
  // With --system dbusmock joins whatever system bus the environment names; without this it would
  // be the machine's real one.
  modemManager_->setProcessEnvironment(Environment());
  modemManager_->setProcessChannelMode(QProcess::ForwardedErrorChannel);
  modemManager_->start(Python(),
                       {QStringLiteral("-m"), QStringLiteral("dbusmock"), QStringLiteral("--system"),
                        QStringLiteral("--is-object-manager"), kMm, QStringLiteral("/org/freedesktop/ModemManager1"),
                        QStringLiteral("org.freedesktop.ModemManager1")});
  if (!WaitFor([&] { return Bus().interface()->isServiceRegistered(kMm).value(); })) {
    error_ = QStringLiteral("the mock ModemManager did not come up");
    return false;
  }
  const QVariantMap modem{
      {QStringLiteral("Bearers"), QVariant::fromValue(QList<QDBusObjectPath>{QDBusObjectPath(kBearerPath)})},
      {QStringLiteral("State"), connected ? kModemConnected : kModemRegistered}};
  const QVariantMap bearer{{QStringLiteral("Interface"), interfaceName},
                           {QStringLiteral("Connected"), connected},
                           {QStringLiteral("Stats"), BearerStats(0, 0, 0)}};
  // The empty method list keeps its element type, so it is sent as an empty a(ssss); an untyped
  // empty list would have another signature.
  return Call(QStringLiteral("/org/freedesktop/ModemManager1"), kMock, QStringLiteral("AddObject"),
              {kModemPath, kModem, modem, QVariant::fromValue(QList<MockMethod>{})}, nullptr, kMm) &&
         Call(QStringLiteral("/org/freedesktop/ModemManager1"), kMock, QStringLiteral("AddObject"),
              {kBearerPath, kBearer, bearer, QVariant::fromValue(QList<MockMethod>{})}, nullptr, kMm);
}

void MockNetwork::SetBearerStats(std::uint64_t sent, std::uint64_t received, std::uint32_t duration) {
  Call(kBearerPath, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Set"),
       {kBearer, QStringLiteral("Stats"), Variant(BearerStats(sent, received, duration))}, nullptr, kMm);
}

// The old state is taken to be the opposite one, not read from the modem: true announces 8 to 11,
// false 11 to 8. Repeating a call with the same value therefore announces a change that did not
// happen.
void MockNetwork::SetBearerConnected(bool connected) {
  const int from = connected ? kModemRegistered : kModemConnected;
  const int to = connected ? kModemConnected : kModemRegistered;
  Call(kBearerPath, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Set"),
       {kBearer, QStringLiteral("Connected"), Variant(connected)}, nullptr, kMm);
  Call(kModemPath, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Set"),
       {kModem, QStringLiteral("State"), Variant(to)}, nullptr, kMm);
  // Sent last, so that a listener who reads the properties on this signal finds the new values.
  // The third argument, the reason, is 0.
  Call(kModemPath, kMock, QStringLiteral("EmitSignal"),
       {kModem, QStringLiteral("StateChanged"), QStringLiteral("iiu"), QVariantList{from, to, 0u}}, nullptr, kMm);
}

void MockNetwork::Started() {
  Call(QStringLiteral("/org/freedesktop/NetworkManager"), QStringLiteral("org.freedesktop.DBus.Properties"),
       QStringLiteral("Set"), {kNm, QStringLiteral("Startup"), Variant(false)});
}

// NetworkManager is stopped while the bus still answers, because that waits for its name to go.
// The new bus has the same address, so clients can find it again, but devices must be added anew.
bool MockNetwork::RestartBus() {
  StopNetworkManager();
  QDBusConnection::disconnectFromBus(connectionName_);
  daemon_->kill();
  daemon_->waitForFinished(5000);
  // A killed daemon leaves its socket file behind, and the next one could not bind to that path.
  QFile::remove(folder_ + QStringLiteral("/bus"));
  activations_ = 0;
  return StartBus() && StartNetworkManager(true);
}

// Also runs after a constructor that gave up halfway, so every process may be null.
MockNetwork::~MockNetwork() {
  if (modemManager_) {
    modemManager_->terminate();
    if (!modemManager_->waitForFinished(10000)) modemManager_->kill();
  }
  StopNetworkManager();
  QDBusConnection::disconnectFromBus(connectionName_);
  if (daemon_) {
    daemon_->terminate();
    if (!daemon_->waitForFinished(5000)) daemon_->kill();
    daemon_->waitForFinished(5000);
  }
  // An empty path would mean the working folder to QDir, and its contents would be removed.
  if (!folder_.isEmpty()) QDir(folder_).removeRecursively();
}

// Opens the connection on the first call for a name and returns that same one afterwards. Called
// after disconnectFromBus, it would connect again.
QDBusConnection MockNetwork::Bus() const { return QDBusConnection::connectToBus(address_, connectionName_); }

QProcessEnvironment MockNetwork::Environment() const {
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("DBUS_SYSTEM_BUS_ADDRESS"), address_);
  return env;
}

bool MockNetwork::StartNetworkManager(bool starting) {
  networkManager_ = std::make_unique<QProcess>();
  networkManager_->setProcessEnvironment(Environment());
  networkManager_->setProcessChannelMode(QProcess::ForwardedErrorChannel);
  const QString starter = QStringLiteral(RECORDER_TEST_DIR "/networkmanager_starting.py");
  networkManager_->start(Python(),
                         {QStringLiteral("-m"), QStringLiteral("dbusmock"), QStringLiteral("--system"),
                          QStringLiteral("--template"), starting ? starter : QStringLiteral("networkmanager")});
  // Calls sent before the name has an owner would fail, so the start counts as done only when the
  // bus knows it.
  const bool up = WaitFor([&] { return Bus().interface()->isServiceRegistered(kNm).value(); });
  if (!up) error_ = QStringLiteral("the mock NetworkManager did not come up");
  return up;
}

// Does nothing when no mock runs, so a second call is harmless. The settings paths are dropped
// because they belong to the process that ends.
void MockNetwork::StopNetworkManager() {
  if (!networkManager_) return;
  settingsOf_.clear();
  networkManager_->terminate();
  if (!networkManager_->waitForFinished(10000)) networkManager_->kill();
  networkManager_->waitForFinished(5000);
  networkManager_.reset();
  // The bus gives up the name a little after the process is gone; waiting keeps a later start from
  // taking the old owner for the new one.
  WaitFor([&] { return !Bus().interface()->isServiceRegistered(kNm).value(); });
}

// Blocks for up to ten seconds. A failure adds a line of method and message to error_, so earlier
// ones are kept. The result gets only the reply's first value and stays untouched on failure or an
// empty reply.
bool MockNetwork::Call(const QString& path, const QString& interface, const QString& method, const QVariantList& args,
                       QVariant* result, const QString& service) {
  QDBusMessage call = QDBusMessage::createMethodCall(service, path, interface, method);
  call.setArguments(args);
  const QDBusMessage reply = Bus().call(call, QDBus::Block, 10000);
  if (reply.type() != QDBusMessage::ReplyMessage) {
    error_ += method + QStringLiteral(": ") + reply.errorMessage() + QStringLiteral("\n");
    return false;
  }
  if (result && !reply.arguments().isEmpty()) *result = reply.arguments().at(0);
  return true;
}

// Returns the device's object path, or an empty string if the device or its connection could not
// be added. The mock is made as an Ethernet device and then given the wanted type.
QString MockNetwork::AddDevice(const QString& name, std::uint32_t deviceType, const QString& ipInterface,
                               std::uint32_t metered, std::int32_t connectionMetered, const QString& connectionId,
                               bool statistics, const QString& uuid) {
  QVariant path;
  // Disconnected (30) until activated.
  if (!Call(kMain, kMock, QStringLiteral("AddEthernetDevice"), {name, QStringLiteral("dev-") + name, 30}, &path))
    return {};
  QString device = path.toString();
  const QString properties = QStringLiteral("org.freedesktop.DBus.Properties");
  Call(device, properties, QStringLiteral("Set"), {kDevice, QStringLiteral("DeviceType"), Variant(deviceType)});
  Call(device, properties, QStringLiteral("Set"), {kDevice, QStringLiteral("IpInterface"), Variant(ipInterface)});
  // Set changes a property the mock device has; AddProperty makes a new one.
  Call(device, kMock, QStringLiteral("AddProperty"), {kDevice, QStringLiteral("Metered"), Variant(metered)});
  QVariantMap counters{{QStringLiteral("RefreshRateMs"), QVariant::fromValue(0u)},
                       {QStringLiteral("TxBytes"), QVariant::fromValue(qulonglong{0})},
                       {QStringLiteral("RxBytes"), QVariant::fromValue(qulonglong{0})}};
  if (statistics) Call(device, kMock, QStringLiteral("AddProperties"), {kStatistics, counters});
  NestedMap settings;
  settings[QStringLiteral("connection")] = QVariantMap{{QStringLiteral("id"), connectionId},
                                                       {QStringLiteral("type"), QStringLiteral("gsm")},
                                                       {QStringLiteral("metered"), connectionMetered}};
  // Left out when empty, so that the settings never carry an empty uuid.
  if (!uuid.isEmpty()) settings[QStringLiteral("connection")][QStringLiteral("uuid")] = uuid;
  QVariant connection;
  if (!Call(QStringLiteral("/org/freedesktop/NetworkManager/Settings"),
            QStringLiteral("org.freedesktop.NetworkManager.Settings"), QStringLiteral("AddConnection"),
            {QVariant::fromValue(settings)}, &connection))
    return {};
  // Kept for Activate, which needs the connection that belongs to the device.
  settingsOf_[device] = connection.value<QDBusObjectPath>().path();
  return device;
}

// Two calls, so a listener can see the new sent count beside the old received count for a moment.
void MockNetwork::SetCounters(const QString& device, std::uint64_t sent, std::uint64_t received) {
  const QString properties = QStringLiteral("org.freedesktop.DBus.Properties");
  Call(device, properties, QStringLiteral("Set"),
       {kStatistics, QStringLiteral("TxBytes"), Variant(QVariant::fromValue(qulonglong{sent}))});
  Call(device, properties, QStringLiteral("Set"),
       {kStatistics, QStringLiteral("RxBytes"), Variant(QVariant::fromValue(qulonglong{received}))});
}

void MockNetwork::SetProperty(const QString& path, const QString& interface, const QString& name,
                              const QVariant& value) {
  Call(path, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Set"),
       {interface, name, Variant(value)});
}

// Get wraps its answer in a variant, which is taken off here. A failed call gives 0, the same as
// the starting rate.
std::uint32_t MockNetwork::RefreshRateMs(const QString& device) {
  QVariant value;
  Call(device, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"),
       {kStatistics, QStringLiteral("RefreshRateMs")}, &value);
  return value.value<QDBusVariant>().variant().toUInt();
}

// Each activation gets a running number as its name, "1" for the first, so that activating one
// device twice gives two names. The returned path is what Deactivate needs, and is empty on
// failure.
QString MockNetwork::Activate(const QString& device) {
  QVariant path;
  // Activated (2).
  Call(kMain, kMock, QStringLiteral("AddActiveConnection"),
       {QStringList{device}, settingsOf_[device], QStringLiteral("/"), QString::number(++activations_), 2u}, &path);
  return path.toString();
}

void MockNetwork::Deactivate(const QString& device, const QString& active) {
  Call(kMain, kMock, QStringLiteral("RemoveActiveConnection"), {device, active});
}
