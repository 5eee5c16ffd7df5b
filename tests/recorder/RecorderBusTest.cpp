// dialtally-recorder on a bus of its own with python-dbusmock's NetworkManager: links
// brought up and down, counters moved, the recorder stopped, killed and started twice,
// and the connections it stored read back with dialtally-report, byte for byte.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QProcess>
#include <fstream>
#include <sstream>

#include "MockNetwork.h"
#include "ingest/ImportJournal.h"
#include "ingest/ImportRecovery.h"
#include "ingest/PppdCopies.h"
#include "ingest/SourceCursors.h"
#include "ingest/live/LiveRecorder.h"
#include "platform/linux/PosixFileSystem.h"
#include "support/TempDir.h"

namespace {

struct Stored {
  std::string start, end;
  std::int64_t sent = 0, received = 0;
};

class RecorderBus : public ::testing::Test {
 protected:
  void SetUp() override {
    if (const std::string missing = MockNetwork::Missing(); !missing.empty()) GTEST_SKIP() << missing;
    network = std::make_unique<MockNetwork>();
    ASSERT_TRUE(network->Ok()) << network->Error().toStdString();
    // Short rounds, so that the test takes seconds.
    std::ofstream(settings) << "[Recorder]\niCheckpointSeconds=1\n";
  }
  void TearDown() override {
    for (auto& r : recorders)
      if (r->state() != QProcess::NotRunning) {
        r->kill();
        r->waitForFinished(5000);
      }
  }

  QProcess& StartRecorder() {
    auto& p = recorders.emplace_back(std::make_unique<QProcess>());
    p->setProcessEnvironment(network->Environment());
    p->setProcessChannelMode(QProcess::MergedChannels);
    QStringList args = inNamespace;
    args << QStringLiteral(DIALTALLY_RECORDER) << QStringLiteral("--data") << QString::fromStdString(dir.path())
         << QStringLiteral("--settings") << QString::fromStdString(settings);
    p->start(args.takeFirst(), args);
    EXPECT_TRUE(p->waitForStarted(10000));
    return *p;
  }
  // Started and past its start: it has read its cursor and listens on the bus.
  QProcess& StartedRecorder() {
    QProcess& p = StartRecorder();
    EXPECT_TRUE(WaitFor([&] { return Said(p).find("watching the system bus") != std::string::npos; })) << Said(p);
    return p;
  }
  // All it said so far.
  std::string Said(QProcess& p) { return said[&p] += p.readAll().toStdString(); }
  // Ends it as systemd does, and tells whether it ended cleanly.
  bool Terminate(QProcess& p) {
    ::kill(static_cast<pid_t>(p.processId()), SIGTERM);
    const bool ended = p.waitForFinished(20000);
    output += Said(p);
    return ended && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
  }
  void Kill(QProcess& p) {
    p.kill();
    p.waitForFinished(10000);
    output += Said(p);
  }

  // The recorder's links up as its last checkpoint stored them.
  SourceCursors Cursors() {
    std::ifstream in(dir / kImportJournalName);
    std::stringstream text;
    text << in.rdbuf();
    const auto journal = ImportJournal::Parse(text.str());
    if (!journal) return {};
    return ParseSourceCursors(journal->cursor).value_or(SourceCursors{});
  }
  std::vector<LiveLink> Checkpointed() {
    const SourceCursors cursors = Cursors();
    if (!cursors.count(kLiveSource)) return {};
    const auto live = LiveConnections::Load(cursors.at(kLiveSource).text);
    return live ? live->Open() : std::vector<LiveLink>{};
  }
  bool CheckpointedCounts(std::int64_t sent, std::int64_t received) {
    const auto links = Checkpointed();
    return links.size() == 1 && links[0].transmitted == sent && links[0].received == received;
  }
  bool CheckpointedBaseline(std::uint64_t sent) {
    const auto links = Checkpointed();
    return links.size() == 1 && links[0].lastTransmitted == sent;
  }

  // The connections as dialtally-report prints them.
  std::vector<Stored> Sessions() {
    QProcess report;
    report.start(QStringLiteral(DIALTALLY_REPORT),
                 {QStringLiteral("--data"), QString::fromStdString(dir.path()), QStringLiteral("--settings"),
                  QString::fromStdString(settings), QStringLiteral("sessions")});
    report.waitForFinished(30000);
    std::vector<Stored> rows;
    std::istringstream lines(report.readAllStandardOutput().toStdString());
    std::string line;
    std::getline(lines, line);  // the header
    while (std::getline(lines, line)) {
      std::vector<std::string> fields;
      std::istringstream cells(line);
      for (std::string cell; std::getline(cells, cell, ',');) fields.push_back(cell);
      if (fields.size() < 7 || fields[1].empty()) continue;  // the empty log's blank row
      rows.push_back({fields[1], fields[2], std::stoll(fields[5]), std::stoll(fields[6])});
    }
    return rows;
  }
  bool SessionCount(std::size_t n) { return Sessions().size() == n; }

  TempDir dir;
  std::string settings = dir / "Tallexer.ini";
  std::unique_ptr<MockNetwork> network;
  std::vector<std::unique_ptr<QProcess>> recorders;
  std::string output;  // what the recorders said, for a failure's message
  std::map<QProcess*, std::string> said;
  QStringList inNamespace;  // what runs the recorder in a network namespace of its own
};

struct LinkCase {
  const char* name;
  std::uint32_t deviceType;
  std::uint32_t metered;           // the device's NMMetered
  std::int32_t connectionMetered;  // the connection's setting
};

class RecorderLinks : public RecorderBus, public ::testing::WithParamInterface<LinkCase> {};

// clang-format off
const LinkCase kCounted[] = {
    {"Modem",                  8,  0, 0},  // every modem
    {"Bluetooth",              5,  0, 0},
    {"MeteredEthernet",        1,  1, 0},  // a phone's USB tethering
    {"GuessedMeteredWifi",     2,  3, 0},  // a phone's hotspot
    {"MeteredConnection",      1,  0, 1},
};
// clang-format on

TEST_P(RecorderLinks, StoresTheConnectionByteForByte) {
  const LinkCase& c = GetParam();
  const QString device = network->AddDevice(QStringLiteral("link"), c.deviceType, QStringLiteral("dtlive0"), c.metered,
                                            c.connectionMetered, QStringLiteral("Mobile"));
  ASSERT_FALSE(device.isEmpty()) << network->Error().toStdString();
  network->SetCounters(device, 1000, 2000);
  QProcess& recorder = StartedRecorder();
  const QString active = network->Activate(device);
  // The recorder asks NetworkManager to renew the statistics, then takes what they show as the start.
  ASSERT_TRUE(WaitFor([&] { return CheckpointedBaseline(1000); })) << output << Said(recorder);
  EXPECT_GT(network->RefreshRateMs(device), 0u);
  // Past 31 bits, where a count needs two records; in steps no link would take for a leap.
  for (const std::int64_t received : {1'000'000'000ll, 2'000'000'000ll, 3'000'000'100ll}) {
    network->SetCounters(device, 1000 + 123'456'789, 2000 + received);
    ASSERT_TRUE(WaitFor([&] { return CheckpointedCounts(123'456'789, received); })) << Said(recorder);
  }
  EXPECT_TRUE(Sessions().empty()) << "a link still up is stored only when it goes down";
  network->Deactivate(device, active);
  ASSERT_TRUE(WaitFor([&] { return SessionCount(1); })) << Said(recorder);
  const Stored s = Sessions()[0];
  EXPECT_EQ(s.sent, 123'456'789);
  EXPECT_EQ(s.received, 3'000'000'100);
  EXPECT_LE(s.start, s.end);
  EXPECT_TRUE(Checkpointed().empty());
  EXPECT_TRUE(Terminate(recorder)) << output;
  EXPECT_EQ(Sessions().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Counted, RecorderLinks, ::testing::ValuesIn(kCounted),
                         [](const auto& info) { return info.param.name; });

// A PPP link NetworkManager runs, while pppd's log is not the chosen source: stored
// from its start (its interface is made for it), and marked as one pppd's log holds too.
TEST_F(RecorderBus, StoresAPppLinkFromItsStartAndMarksItForPppdsLog) {
  const QString device =
      network->AddDevice(QStringLiteral("ppp"), 23, QStringLiteral("ppp3"), 0, 0, QStringLiteral("Dial-up"));
  network->SetCounters(device, 1000, 2000);
  QProcess& recorder = StartedRecorder();
  const QString active = network->Activate(device);
  ASSERT_TRUE(WaitFor([&] { return CheckpointedCounts(1000, 2000); })) << Said(recorder);
  EXPECT_TRUE(Checkpointed()[0].pppdLogsIt);
  network->SetCounters(device, 5000, 9000);
  ASSERT_TRUE(WaitFor([&] { return CheckpointedCounts(5000, 9000); })) << Said(recorder);
  network->Deactivate(device, active);
  ASSERT_TRUE(WaitFor([&] { return SessionCount(1); })) << Said(recorder);
  EXPECT_EQ(Sessions()[0].sent, 5000);
  EXPECT_EQ(Sessions()[0].received, 9000);
  const auto cursors = Cursors();
  ASSERT_TRUE(cursors.count(kPppdCopies));
  const auto copies = ParsePppdCopies(cursors.at(kPppdCopies).text);
  ASSERT_EQ(copies.size(), 1u);
  EXPECT_LE(copies[0].start, copies[0].end);
  EXPECT_TRUE(Terminate(recorder)) << output;
}

TEST_F(RecorderBus, PassesOverLinksThatCostNothing) {
  const QString free =
      network->AddDevice(QStringLiteral("lan"), 1, QStringLiteral("dtlan0"), 2, 0, QStringLiteral("Office"));
  const QString modem =
      network->AddDevice(QStringLiteral("modem"), 8, QStringLiteral("dtlive0"), 0, 0, QStringLiteral("Mobile"));
  QProcess& recorder = StartedRecorder();
  const QString freeActive = network->Activate(free);
  const QString modemActive = network->Activate(modem);
  ASSERT_TRUE(WaitFor([&] { return CheckpointedBaseline(0); })) << Said(recorder);
  network->SetCounters(free, 777'777, 888'888);
  network->SetCounters(modem, 4000, 5000);
  ASSERT_TRUE(WaitFor([&] { return CheckpointedCounts(4000, 5000); })) << Said(recorder);
  network->Deactivate(free, freeActive);
  network->Deactivate(modem, modemActive);
  ASSERT_TRUE(WaitFor([&] { return SessionCount(1); }));
  EXPECT_EQ(Sessions()[0].sent, 4000);
  EXPECT_EQ(Sessions()[0].received, 5000);
  EXPECT_TRUE(Terminate(recorder)) << output;
}

// With pppd's log chosen, pppd's own links are stored from its log: the recorder leaves
// them alone and still counts the others.
TEST_F(RecorderBus, LeavesPppdsLinksToPppdsLog) {
  std::ofstream(settings) << "[Recorder]\niCheckpointSeconds=1\n[Connections]\nSource=journal\n";
  const QString ppp =
      network->AddDevice(QStringLiteral("ppp"), 23, QStringLiteral("ppp0"), 1, 0, QStringLiteral("Dial-up"));
  const QString phone =
      network->AddDevice(QStringLiteral("bt"), 5, QStringLiteral("dtlive0"), 0, 0, QStringLiteral("Phone"));
  QProcess& recorder = StartedRecorder();
  const QString pppActive = network->Activate(ppp);
  const QString phoneActive = network->Activate(phone);
  ASSERT_TRUE(WaitFor([&] { return CheckpointedBaseline(0); })) << Said(recorder);
  network->SetCounters(ppp, 111'111, 222'222);
  network->SetCounters(phone, 4000, 5000);
  ASSERT_TRUE(WaitFor([&] { return CheckpointedCounts(4000, 5000); })) << Said(recorder);
  network->Deactivate(ppp, pppActive);
  network->Deactivate(phone, phoneActive);
  ASSERT_TRUE(WaitFor([&] { return SessionCount(1); })) << Said(recorder);
  EXPECT_EQ(Sessions()[0].sent, 4000);
  EXPECT_EQ(Sessions()[0].received, 5000);
  EXPECT_TRUE(Terminate(recorder)) << output;
  EXPECT_EQ(Sessions().size(), 1u) << output;
}

// Values of the wrong type are noted and passed over: the link still counts, by what can be read.
TEST_F(RecorderBus, PropertiesOfTheWrongTypeAreNotedNeverTrusted) {
  const QString device =
      network->AddDevice(QStringLiteral("modem"), 8, QStringLiteral("dtlive0"), 0, 0, QStringLiteral("Mobile"));
  network->SetProperty(device, QStringLiteral("org.freedesktop.NetworkManager.Device.Statistics"),
                       QStringLiteral("TxBytes"), QStringLiteral("lots"));
  network->SetProperty(device, QStringLiteral("org.freedesktop.NetworkManager.Device"), QStringLiteral("Metered"),
                       QStringLiteral("yes"));
  QProcess& recorder = StartedRecorder();
  const QString active = network->Activate(device);
  ASSERT_TRUE(WaitFor([&] { return Checkpointed().size() == 1; })) << Said(recorder);
  ASSERT_TRUE(WaitFor([&] { return Said(recorder).find("not numbers") != std::string::npos; })) << Said(recorder);
  network->Deactivate(device, active);
  ASSERT_TRUE(WaitFor([&] { return SessionCount(1); })) << Said(recorder);
  EXPECT_EQ(Sessions()[0].sent, 0);
  EXPECT_EQ(Sessions()[0].received, 0);
  EXPECT_EQ(recorder.state(), QProcess::Running);
  // Once in the journal, though found at every reading.
  const std::string said = Said(recorder);
  EXPECT_EQ(said.find("not numbers"), said.rfind("not numbers")) << said;
  EXPECT_TRUE(Terminate(recorder)) << output;
}

// A modem whose device gives no statistics: ModemManager's bearer counts it.
TEST_F(RecorderBus, CountsAModemByItsBearersStats) {
  ASSERT_TRUE(network->StartModemManager(QStringLiteral("dtlive0"), false)) << network->Error().toStdString();
  const QString device =
      network->AddDevice(QStringLiteral("modem"), 8, QStringLiteral("dtlive0"), 0, 0, QStringLiteral("Mobile"), false);
  QProcess& recorder = StartedRecorder();
  // NetworkManager connects the bearer as it activates the device: the link is its, once.
  network->SetProperty(device, QStringLiteral("org.freedesktop.NetworkManager.Device"), QStringLiteral("State"),
                       QVariant::fromValue(40u));
  network->SetBearerStats(40, 50, 3);
  network->SetBearerConnected(true);
  const QString active = network->Activate(device);
  // Its counts and its time so far are the connection's: counted from its start.
  ASSERT_TRUE(WaitFor([&] { return CheckpointedCounts(40, 50); })) << Said(recorder);
  EXPECT_EQ(Checkpointed()[0].counterSource, "bearer");
  EXPECT_GE(Checkpointed()[0].lastSeen.seconds - Checkpointed()[0].start.seconds, 3);
  network->SetBearerStats(40 + 7'000, 50 + 900'000, 10);
  ASSERT_TRUE(WaitFor([&] { return CheckpointedCounts(40 + 7'000, 50 + 900'000); })) << Said(recorder);
  network->SetProperty(device, QStringLiteral("org.freedesktop.NetworkManager.Device"), QStringLiteral("State"),
                       QVariant::fromValue(110u));
  network->SetBearerConnected(false);
  network->Deactivate(device, active);
  ASSERT_TRUE(WaitFor([&] { return SessionCount(1); })) << Said(recorder);
  EXPECT_EQ(Sessions()[0].sent, 40 + 7'000);
  EXPECT_EQ(Sessions()[0].received, 50 + 900'000);
  EXPECT_TRUE(Terminate(recorder)) << output;
}

// An import of the program holds the session log when the link goes down: the connection waits, then is stored once.
// A modem that ModemManager connects without NetworkManager (mmcli, another network
// manager): counted from its bearer, its connect and disconnect heard, not polled for.
TEST_F(RecorderBus, CountsAModemThatModemManagerRunsAlone) {
  std::ofstream(settings) << "[Recorder]\niCheckpointSeconds=300\n";
  ASSERT_TRUE(network->StartModemManager(QStringLiteral("wwan5"), false)) << network->Error().toStdString();
  QProcess& recorder = StartedRecorder();
  network->SetBearerStats(1'000, 2'000, 5);
  network->SetBearerConnected(true);
  ASSERT_TRUE(WaitFor([&] { return CheckpointedCounts(1'000, 2'000); })) << Said(recorder);
  EXPECT_GE(Checkpointed()[0].lastSeen.seconds - Checkpointed()[0].start.seconds, 5);
  // The last counts before the end are read as it ends, after the checkpoint.
  network->SetBearerStats(50'000, 3'000'000, 20);
  network->SetBearerConnected(false);
  ASSERT_TRUE(WaitFor([&] { return SessionCount(1); })) << Said(recorder);
  EXPECT_EQ(Sessions()[0].sent, 50'000);
  EXPECT_EQ(Sessions()[0].received, 3'000'000);
  EXPECT_TRUE(Terminate(recorder)) << output;
}

TEST_F(RecorderBus, WaitsForTheSessionLogAndStoresOnce) {
  const QString device =
      network->AddDevice(QStringLiteral("modem"), 8, QStringLiteral("dtlive0"), 0, 0, QStringLiteral("Mobile"));
  QProcess& recorder = StartedRecorder();
  const QString active = network->Activate(device);
  ASSERT_TRUE(WaitFor([&] { return CheckpointedBaseline(0); })) << Said(recorder);
  network->SetCounters(device, 1234, 5678);
  ASSERT_TRUE(WaitFor([&] { return CheckpointedCounts(1234, 5678); })) << Said(recorder);
  {
    PosixFileSystem fs;
    FileError error = FileError::None;
    const auto lock = LockSessionLog(fs, dir.path(), false, error);
    ASSERT_TRUE(lock);
    network->Deactivate(device, active);
    ASSERT_TRUE(WaitFor([&] { return Said(recorder).find("holds the session log") != std::string::npos; }))
        << Said(recorder);
    EXPECT_TRUE(Sessions().empty());
  }
  ASSERT_TRUE(WaitFor([&] { return SessionCount(1); })) << Said(recorder);
  EXPECT_EQ(Sessions()[0].sent, 1234);
  EXPECT_EQ(Sessions()[0].received, 5678);
  EXPECT_TRUE(Checkpointed().empty());
  EXPECT_TRUE(Terminate(recorder)) << output;
  EXPECT_EQ(Sessions().size(), 1u);
}

// pppd's journal is chosen in Options while a PPP link is up: the recorder follows the
// settings file, and since the journal stores that connection whole, lets go of its part.
TEST_F(RecorderBus, LetsGoOfAPppLinkWhenPppdsLogIsChosen) {
  const QString ppp =
      network->AddDevice(QStringLiteral("ppp"), 23, QStringLiteral("ppp0"), 1, 0, QStringLiteral("Dial-up"));
  QProcess& recorder = StartedRecorder();
  const QString active = network->Activate(ppp);
  network->SetCounters(ppp, 7000, 8000);
  ASSERT_TRUE(WaitFor([&] { return CheckpointedCounts(7000, 8000); })) << Said(recorder);
  std::ofstream(settings) << "[Recorder]\niCheckpointSeconds=1\n[Connections]\nSource=journal\n";
  ASSERT_TRUE(WaitFor([&] { return Checkpointed().empty(); })) << Said(recorder);
  // What it says comes through the pipe a moment after.
  EXPECT_TRUE(WaitFor([&] {
    const std::string said = Said(recorder);
    return said.find("the settings changed") != std::string::npos &&
           said.find("is left to pppd's log") != std::string::npos;
  })) << Said(recorder);
  network->Deactivate(ppp, active);
  EXPECT_TRUE(Terminate(recorder)) << output;
  EXPECT_TRUE(Sessions().empty());
  EXPECT_FALSE(Cursors().count(kPppdCopies));
}

TEST_F(RecorderBus, StoppedWhileUpGoesOnAtTheNextStart) {
  const QString device =
      network->AddDevice(QStringLiteral("modem"), 8, QStringLiteral("dtlive0"), 0, 0, QStringLiteral("Mobile"));
  QProcess& first = StartedRecorder();
  const QString active = network->Activate(device);
  ASSERT_TRUE(WaitFor([&] { return CheckpointedBaseline(0); })) << Said(first);
  network->SetCounters(device, 10'000, 20'000);
  ASSERT_TRUE(WaitFor([&] { return CheckpointedCounts(10'000, 20'000); }));
  ASSERT_TRUE(Terminate(first)) << output;
  EXPECT_TRUE(Sessions().empty()) << "the link is still up";
  // Traffic while no recorder runs is counted by the device and found at the next start.
  network->SetCounters(device, 15'000, 90'000);
  QProcess& second = StartedRecorder();
  ASSERT_TRUE(WaitFor([&] { return CheckpointedCounts(15'000, 90'000); })) << Said(second);
  network->Deactivate(device, active);
  ASSERT_TRUE(WaitFor([&] { return SessionCount(1); }));
  EXPECT_EQ(Sessions()[0].sent, 15'000);
  EXPECT_EQ(Sessions()[0].received, 90'000);
  EXPECT_TRUE(Terminate(second)) << output;
}

TEST_F(RecorderBus, KilledWhileUpStoresTheLastCheckpointOnce) {
  const QString device =
      network->AddDevice(QStringLiteral("modem"), 8, QStringLiteral("dtlive0"), 0, 0, QStringLiteral("Mobile"));
  QProcess& first = StartedRecorder();
  const QString active = network->Activate(device);
  ASSERT_TRUE(WaitFor([&] { return CheckpointedBaseline(0); })) << Said(first);
  network->SetCounters(device, 3000, 6000);
  ASSERT_TRUE(WaitFor([&] { return CheckpointedCounts(3000, 6000); }));
  Kill(first);
  // Down while no recorder watched: the connection ends at its last checkpoint.
  network->Deactivate(device, active);
  QProcess& second = StartRecorder();
  ASSERT_TRUE(WaitFor([&] { return SessionCount(1); })) << Said(second);
  EXPECT_EQ(Sessions()[0].sent, 3000);
  EXPECT_EQ(Sessions()[0].received, 6000);
  ASSERT_TRUE(Terminate(second)) << output;
  QProcess& third = StartedRecorder();
  ASSERT_TRUE(Terminate(third)) << output;
  EXPECT_EQ(Sessions().size(), 1u);
}

TEST_F(RecorderBus, OnlyOneRecorderWrites) {
  const QString device =
      network->AddDevice(QStringLiteral("modem"), 8, QStringLiteral("dtlive0"), 0, 0, QStringLiteral("Mobile"));
  QProcess& first = StartedRecorder();
  QProcess& second = StartRecorder();
  ASSERT_TRUE(second.waitForFinished(20000));
  EXPECT_EQ(second.exitCode(), 0);
  EXPECT_NE(Said(second).find("another recorder already records"), std::string::npos) << Said(second);
  // The first goes on alone.
  const QString active = network->Activate(device);
  ASSERT_TRUE(WaitFor([&] { return CheckpointedBaseline(0); })) << Said(first);
  network->SetCounters(device, 500, 600);
  ASSERT_TRUE(WaitFor([&] { return CheckpointedCounts(500, 600); }));
  network->Deactivate(device, active);
  ASSERT_TRUE(WaitFor([&] { return SessionCount(1); }));
  EXPECT_EQ(first.state(), QProcess::Running);
  EXPECT_TRUE(Terminate(first)) << output;
}

// A network namespace of the test's own, whose loopback interface is a real one that
// no other program sends on: its kernel counters move only by what the test sends.
class RecorderKernel : public RecorderBus {
 protected:
  void SetUp() override {
    RecorderBus::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    name = QStringLiteral("dialtally-%1").arg(::getpid());
    if (Run({QStringLiteral("ip"), QStringLiteral("netns"), QStringLiteral("add"), name}) != 0)
      GTEST_SKIP() << "this machine allows no network namespace of the test's own (needs root and ip)";
    made = true;
    ASSERT_EQ(Run(In({QStringLiteral("ip"), QStringLiteral("link"), QStringLiteral("set"), QStringLiteral("lo"),
                      QStringLiteral("up")})),
              0);
    inNamespace = In({});
    device = network->AddDevice(QStringLiteral("phone"), 1, QStringLiteral("lo"), 1, 0, QStringLiteral("Phone"), false,
                                QStringLiteral("6f1c2d3e-0000-4000-8000-00000000beef"));
  }
  void TearDown() override {
    RecorderBus::TearDown();
    if (made) Run({QStringLiteral("ip"), QStringLiteral("netns"), QStringLiteral("delete"), name});
  }

  QStringList In(const QStringList& command) const {
    return QStringList{QStringLiteral("ip"), QStringLiteral("netns"), QStringLiteral("exec"), name} + command;
  }
  static int Run(QStringList command, std::string* out = nullptr) {
    QProcess p;
    p.start(command.takeFirst(), command);
    if (!p.waitForFinished(30000) || p.exitStatus() != QProcess::NormalExit) return -1;
    if (out) *out = p.readAllStandardOutput().toStdString();
    return p.exitCode();
  }
  // Datagrams to a port nobody listens on, inside the namespace.
  void Send(int datagrams, const QString& to = QStringLiteral("127.0.0.1")) {
    ASSERT_EQ(Run(In({QStringLiteral("/usr/bin/python3"), QStringLiteral("-c"),
                      QStringLiteral("import socket\ns = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)\n"
                                     "for _ in range(%1): s.sendto(b'x' * 1200, ('%2', 9))")
                          .arg(datagrams)
                          .arg(to)})),
              0);
  }
  std::int64_t Counter(const char* which, const QString& interface = QStringLiteral("lo")) {
    std::string out;
    Run(In({QStringLiteral("cat"),
            QStringLiteral("/sys/class/net/") + interface + QStringLiteral("/statistics/") + QLatin1String(which)}),
        &out);
    return std::stoll(out);
  }
  // Up, with what the counters showed when the recorder first read them.
  void BringUp(QProcess& recorder) {
    active = network->Activate(device);
    ASSERT_TRUE(WaitFor([&] { return Checkpointed().size() == 1 && Checkpointed()[0].lastTransmitted; }))
        << Said(recorder);
    sentBefore = static_cast<std::int64_t>(*Checkpointed()[0].lastTransmitted);
    receivedBefore = static_cast<std::int64_t>(*Checkpointed()[0].lastReceived);
  }
  // The counts since the link came up, once the recorder has checkpointed them.
  void WaitForCounts(QProcess& recorder) {
    const std::int64_t sent = Counter("tx_bytes") - sentBefore, received = Counter("rx_bytes") - receivedBefore;
    ASSERT_GT(sent, 0);
    ASSERT_TRUE(WaitFor([&] { return CheckpointedCounts(sent, received); }))
        << Said(recorder) << " expected " << sent << "/" << received;
  }

  QString name;
  bool made = false;
  QString device;
  QString active;
  std::int64_t sentBefore = 0, receivedBefore = 0;
};

TEST_F(RecorderKernel, CountsARealInterfacesKernelCounters) {
  QProcess& recorder = StartedRecorder();
  BringUp(recorder);
  Send(40);
  WaitForCounts(recorder);
  const std::int64_t sent = Counter("tx_bytes") - sentBefore, received = Counter("rx_bytes") - receivedBefore;
  network->Deactivate(device, active);
  ASSERT_TRUE(WaitFor([&] { return SessionCount(1); })) << Said(recorder);
  EXPECT_EQ(Sessions()[0].sent, sent);
  EXPECT_EQ(Sessions()[0].received, received);
  EXPECT_TRUE(Terminate(recorder)) << output;
}

// Away, NetworkManager says nothing of the link: it goes on by its interface, one connection.
// pppd's interface is gone the instant its link ends, and its counters with it; the
// recorder reads only at its checkpoints, yet stores every byte: the kernel tells the
// last counters as the interface goes. Made for the link, the interface's counters are
// the link's from its start, before the recorder first saw it.
TEST_F(RecorderKernel, StoresTheLastCountsOfAnInterfaceThatGoes) {
  std::ofstream(settings) << "[Recorder]\niCheckpointSeconds=300\n";
  const QString ppp = QStringLiteral("ppp7");
  // A pair of virtual interfaces whose far end sends nothing (no IPv6, no address), and a
  // neighbour that needs no asking: what the near end counts is what the test sends.
  const QString far = QStringLiteral("dtfar7");
  for (const QString& command :
       {QStringLiteral("echo 1 > /proc/sys/net/ipv6/conf/default/disable_ipv6"),
        QStringLiteral("ip link add %1 type veth peer name %2").arg(ppp, far),
        QStringLiteral("ip addr add 10.77.0.1/24 dev %1").arg(ppp),
        QStringLiteral("ip neigh add 10.77.0.2 lladdr 02:00:00:00:00:02 dev %1").arg(ppp),
        QStringLiteral("ip link set %1 up").arg(far), QStringLiteral("ip link set %1 up").arg(ppp)})
    ASSERT_EQ(Run(In({QStringLiteral("sh"), QStringLiteral("-c"), command})), 0) << command.toStdString();
  const QString link = network->AddDevice(QStringLiteral("ppp"), 23, ppp, 0, 0, QStringLiteral("Dial-up"), false);
  Send(7, QStringLiteral("10.77.0.2"));
  const std::int64_t before = Counter("tx_bytes", ppp);
  ASSERT_GT(before, 0);
  QProcess& recorder = StartedRecorder();
  const QString up = network->Activate(link);
  ASSERT_TRUE(WaitFor([&] { return Checkpointed().size() == 1; })) << Said(recorder);
  EXPECT_EQ(Checkpointed()[0].transmitted, before);
  Send(30, QStringLiteral("10.77.0.2"));
  const std::int64_t last = Counter("tx_bytes", ppp);
  ASSERT_GT(last, before);
  std::string index;
  Run(In({QStringLiteral("cat"), QStringLiteral("/sys/class/net/") + ppp + QStringLiteral("/ifindex")}), &index);
  ASSERT_EQ(Run(In({QStringLiteral("ip"), QStringLiteral("link"), QStringLiteral("del"), ppp})), 0);
  // Any process may send to the recorder's netlink socket: a forged word of the interface's
  // end, with more bytes, is not the kernel's and counts nothing.
  ASSERT_EQ(Run(In({QStringLiteral("/usr/bin/python3"), QStringLiteral("-c"),
                    QStringLiteral("import socket, struct\n"
                                   "name = b'%1\\0'\n"
                                   "stats = struct.pack('=30Q', 0, 0, 0, %2, *([0] * 26))\n"
                                   "def attr(kind, data):\n"
                                   "    a = struct.pack('=HH', 4 + len(data), kind) + data\n"
                                   "    return a + b'\\0' * (-len(a) % 4)\n"
                                   "body = struct.pack('=BxHiII', 0, 0, %4, 0, 0) + attr(3, name) + attr(23, stats)\n"
                                   "message = struct.pack('=IHHII', 16 + len(body), 17, 0, 1, 0) + body\n"
                                   "s = socket.socket(socket.AF_NETLINK, socket.SOCK_RAW, socket.NETLINK_ROUTE)\n"
                                   "s.sendto(message, (%3, 0))")
                        .arg(ppp)
                        .arg(last + 50'000)
                        .arg(recorder.processId())
                        .arg(std::stoi(index))})),
            0);
  network->Deactivate(link, up);
  ASSERT_TRUE(WaitFor([&] { return SessionCount(1); })) << Said(recorder);
  EXPECT_EQ(Sessions()[0].sent, last);
  EXPECT_EQ(Sessions()[0].received, 0);
  EXPECT_TRUE(Terminate(recorder)) << output;
}

TEST_F(RecorderKernel, GoesOnThroughANetworkManagerRestart) {
  QProcess& recorder = StartedRecorder();
  BringUp(recorder);
  Send(10);
  WaitForCounts(recorder);
  network->StopNetworkManager();
  Send(20);
  WaitForCounts(recorder);
  // Back, it lists its devices while it says it is starting, and only then the link.
  ASSERT_TRUE(network->StartNetworkManager(true)) << network->Error().toStdString();
  device = network->AddDevice(QStringLiteral("phone"), 1, QStringLiteral("lo"), 1, 0, QStringLiteral("Phone"), false,
                              QStringLiteral("6f1c2d3e-0000-4000-8000-00000000beef"));
  active = network->Activate(device);
  network->Started();
  Send(5);
  WaitForCounts(recorder);
  const std::int64_t sent = Counter("tx_bytes") - sentBefore, received = Counter("rx_bytes") - receivedBefore;
  EXPECT_TRUE(Sessions().empty());
  network->Deactivate(device, active);
  ASSERT_TRUE(WaitFor([&] { return SessionCount(1); })) << Said(recorder);
  EXPECT_EQ(Sessions()[0].sent, sent);
  EXPECT_EQ(Sessions()[0].received, received);
  EXPECT_TRUE(Terminate(recorder)) << output;
}

TEST_F(RecorderKernel, GoesOnWhenTheBusGoesAwayAndComesBack) {
  QProcess& recorder = StartedRecorder();
  BringUp(recorder);
  Send(10);
  WaitForCounts(recorder);
  ASSERT_TRUE(network->RestartBus()) << network->Error().toStdString();
  Send(10);
  WaitForCounts(recorder);
  device = network->AddDevice(QStringLiteral("phone"), 1, QStringLiteral("lo"), 1, 0, QStringLiteral("Phone"), false,
                              QStringLiteral("6f1c2d3e-0000-4000-8000-00000000beef"));
  active = network->Activate(device);
  network->Started();
  // Back on the bus, it hears the link go down.
  ASSERT_TRUE(WaitFor([&] {
    const std::string said = Said(recorder);
    return said.find("watching the system bus") != said.rfind("watching the system bus");
  })) << Said(recorder);
  Send(5);
  WaitForCounts(recorder);
  const std::int64_t sent = Counter("tx_bytes") - sentBefore, received = Counter("rx_bytes") - receivedBefore;
  network->Deactivate(device, active);
  ASSERT_TRUE(WaitFor([&] { return SessionCount(1); })) << Said(recorder);
  EXPECT_EQ(Sessions()[0].sent, sent);
  EXPECT_EQ(Sessions()[0].received, received);
  EXPECT_TRUE(Terminate(recorder)) << output;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
