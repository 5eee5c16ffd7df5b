// A disk that fills up while pppd's connections are stored, from either source:
// the import fails whole, the session log and the cursor stay as they were, and
// the next import stores every connection once.
#include <gtest/gtest.h>

#include <cstdio>

#include "ingest/ImportJournal.h"
#include "ingest/pppd/PppdJournalImport.h"
#include "ingest/pppd/PppdLogImport.h"
#include "platform/linux/PosixSystemLogFiles.h"
#include "support/FaultyFileSystem.h"
#include "support/ImportFixture.h"
#include "support/MemoryJournal.h"

namespace {

// pppd's connection k of a run: 7 minutes apart from 2024-11-01 00:00, 3 minutes long.
struct Connection {
  int day, hour, minute;
};

Connection At(int k, int later = 0) {
  const int minutes = k * 7 + later;
  return {1 + minutes / 1440, minutes % 1440 / 60, minutes % 60};
}

std::vector<std::pair<Connection, std::string>> Messages(int from, int to) {
  std::vector<std::pair<Connection, std::string>> messages;
  for (int k = from; k < to; ++k) {
    const Connection c = At(k);
    const Connection end = At(k, 3);
    messages.emplace_back(c, "Connect: ppp0 <--> /dev/ttyS0");
    messages.emplace_back(end, "Sent " + std::to_string(1000 + k) + " bytes, received 20 bytes.");
    messages.emplace_back(end, "Connection terminated.");
  }
  return messages;
}

// A syslog source (a file pppd logs to) or the system journal.
class Source {
 public:
  virtual ~Source() = default;
  // Adds connections [from, to) to what pppd has written.
  virtual void Add(int from, int to) = 0;
  virtual ImportResult Import(FileSystem& fs, SystemInfo& system) = 0;
};

class SyslogSource final : public Source {
 public:
  explicit SyslogSource(std::string path) : path_(std::move(path)) {}
  void Add(int from, int to) override {
    std::string text = FileExists(path_) ? ReadFile(path_) : std::string();
    for (const auto& [c, message] : Messages(from, to)) {
      char stamp[32];
      std::snprintf(stamp, sizeof stamp, "Nov %2d %02d:%02d:00", c.day, c.hour, c.minute);
      text += std::string(stamp) + " host pppd[" + std::to_string(400 + c.day) + "]: " + message + "\n";
    }
    WriteFile(path_, text);
  }
  ImportResult Import(FileSystem& fs, SystemInfo& system) override {
    return ImportPppdLogFiles(fs, system, logs_, {path_});
  }

 private:
  std::string path_;
  PosixSystemLogFiles logs_;
};

class JournalSource final : public Source {
 public:
  void Add(int from, int to) override {
    for (const auto& [c, message] : Messages(from, to))
      journal_.entries.push_back({*MakeDateTime(2024, 11, c.day, c.hour, c.minute, 0), 400 + c.day, message,
                                  "s=1;i=" + std::to_string(journal_.entries.size() + 1), "boot"});
  }
  ImportResult Import(FileSystem& fs, SystemInfo& system) override { return ImportPppdJournal(fs, system, journal_); }

 private:
  MemoryJournal journal_;
};

struct FailureCase {
  const char* name;
  bool journal;
  int connections;           // added after the first import
  int writesBeforeFailures;  // appends that still reach the disk
};

void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.name; }

std::unique_ptr<Source> MakeSource(const FailureCase& c, const ImportFixture& f) {
  if (c.journal) return std::make_unique<JournalSource>();
  return std::make_unique<SyslogSource>(f.dir / "syslog");
}

std::string Cursor(const ImportFixture& f) {
  const auto journal = ImportJournal::Parse(ReadFile(f.dir / kImportJournalName));
  return journal ? journal->cursor : "(unreadable journal)";
}

class CursorImportOnAFullDisk : public ::testing::TestWithParam<FailureCase> {};

TEST_P(CursorImportOnAFullDisk, LeavesTheCursorAndTheNextImportStoresAll) {
  const FailureCase& c = GetParam();
  // The same connections imported on a disk that never fills.
  ImportFixture reference;
  auto plain = MakeSource(c, reference);
  plain->Add(0, 2);
  ASSERT_TRUE(plain->Import(reference.fs, reference.system).ok);
  plain->Add(2, 2 + c.connections);
  const ImportResult all = plain->Import(reference.fs, reference.system);
  ASSERT_TRUE(all.ok);
  ASSERT_GT(all.events, 0u);

  ImportFixture f;
  FaultyFileSystem faulty(f.fs);
  auto source = MakeSource(c, f);
  source->Add(0, 2);
  ASSERT_TRUE(source->Import(faulty, f.system).ok);
  const std::string log = ReadFile(f.SessionLog()), cursor = Cursor(f);
  source->Add(2, 2 + c.connections);

  faulty.writesBeforeFailures = c.writesBeforeFailures;
  faulty.writeFailures = 1000;
  const ImportResult failed = source->Import(faulty, f.system);
  EXPECT_FALSE(failed.ok);
  EXPECT_EQ(failed.events, 0u);
  EXPECT_TRUE(ReadFile(f.SessionLog()) == log)
      << "the session log holds " << ReadFile(f.SessionLog()).size() << " bytes, not the " << log.size() << " before";
  EXPECT_EQ(Cursor(f), cursor) << "the cursor moved past events that were not stored";

  faulty.writesBeforeFailures = 0;
  faulty.writeFailures = 0;
  const ImportResult next = source->Import(faulty, f.system);
  EXPECT_TRUE(next.ok);
  EXPECT_EQ(next.events, all.events);
  EXPECT_TRUE(ReadFile(f.SessionLog()) == ReadFile(reference.SessionLog())) << "connections lost or stored twice";
}

// 6000 connections fill more than one write block, so the disk fills after a
// block went in.
INSTANTIATE_TEST_SUITE_P(Cases, CursorImportOnAFullDisk,
                         ::testing::Values(FailureCase{"SyslogNoRoom", false, 3, 0},
                                           FailureCase{"SyslogFullAfterABlock", false, 6000, 1},
                                           FailureCase{"JournalNoRoom", true, 3, 0},
                                           FailureCase{"JournalFullAfterABlock", true, 6000, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
