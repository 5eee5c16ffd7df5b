// The same connections in the journal and in the files, as Debian keeps pppd's lines
// in both: switching the source back and forth, a file named twice and rotated
// copies named newest first store every connection once.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <utime.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>

#include "TestData.h"
#include "ingest/ImportJournal.h"
#include "ingest/SourceCursors.h"
#include "ingest/live/LiveRecorder.h"
#include "ingest/pppd/PppdJournalSource.h"
#include "ingest/pppd/PppdLogFilesSource.h"
#include "ingest/pppd/PppdLogImport.h"
#include "platform/linux/PosixSystemLogFiles.h"
#include "platform/linux/SdSystemJournal.h"
#include "sources/ConnectionSources.h"
#include "store/SessionTableBuilder.h"
#include "support/ImportFixture.h"
#include "support/Process.h"

namespace {

// The connections of tests/data/pppd/connection-*.export and new-boot.export, as a syslog file has them.
const std::string kFirst =
    "Nov 10 17:02:09 host pppd[485]: Connect: ppp0 <--> /dev/ttyUSB3\n"
    "Nov 10 17:02:12 host pppd[485]: local  IP address 10.64.64.64\n"
    "Nov 10 17:40:51 host pppd[485]: Connect time 38.7 minutes.\n"
    "Nov 10 17:40:51 host pppd[485]: Sent 123456 bytes, received 7890123 bytes.\n"
    "Nov 10 17:40:51 host pppd[485]: Connection terminated.\n";
const std::string kSecond =
    "Nov 10 18:00:05 host pppd[612]: Connect: ppp1 <--> /dev/ttyACM0\n"
    "Nov 10 18:30:00 host pppd[612]: Connect time 30.0 minutes.\n"
    "Nov 10 18:30:00 host pppd[612]: Sent 1000 bytes, received 2000 bytes.\n"
    "Nov 10 18:30:00 host pppd[612]: Connection terminated.\n";
const std::string kThird =
    "Nov 10 19:00:00 host pppd[700]: Connect: ppp1 <--> /dev/ttyACM0\n"
    "Nov 10 19:10:00 host pppd[700]: Sent 5 bytes, received 6 bytes.\n"
    "Nov 10 19:10:00 host pppd[700]: Connection terminated.\n";
// The form Shown() gives: start..end sent/received. Syslog lines carry no year, so the 2024
// expected of the file imports depends on the modification time WriteLog sets; the two have to
// change together.
const char* const kFirstShown = "2024-11-10 17:02:09..2024-11-10 17:40:51 123456/7890123";
const char* const kSecondShown = "2024-11-10 18:00:05..2024-11-10 18:30:00 1000/2000";
const char* const kThirdShown = "2024-11-10 19:00:00..2024-11-10 19:10:00 5/6";

// The tool lies in one of two places, depending on how the system lays out /lib. An empty result
// means neither exists, and the tests that need a real journal then skip instead of failing.
std::string JournalRemote() {
  for (const char* path : {"/lib/systemd/systemd-journal-remote", "/usr/lib/systemd/systemd-journal-remote"})
    if (std::filesystem::exists(path)) return path;
  return {};
}

// Both sources write to one session log in f.dir and keep their places in one import journal
// there, so what one import stores is what the next, from the other source, must recognise.
class SourceSwitch : public ::testing::Test {
 protected:
  void SetUp() override {
    // The journal's stamps are read back in local time: make that UTC, as the files are.
    ::setenv("TZ", "UTC", 1);
    ::tzset();
    std::filesystem::create_directory(journalDir);
  }
  void TearDown() override {
    ::unsetenv("TZ");
    ::tzset();
  }
  std::string Log() const { return f.dir / "syslog"; }
  // Replaces the file's whole text, so a grown log is given as the old text plus the new. A failed
  // ASSERT here leaves this helper, not the test that called it.
  void WriteLog(const std::string& path, const std::string& text) {
    WriteFile(path, text);
    // Ten days after the lines' own date, so that November 10 falls in 2024 whenever the test
    // runs.
    const time_t modified = 1732104000;  // 2024-11-20 12:00 UTC
    const utimbuf times{modified, modified};
    ASSERT_EQ(::utime(path.c_str(), &times), 0);
  }
  void AddToJournal(const std::string& fixture) {
    const auto r = RunProcess({JournalRemote(), "--output=" + journalDir + "/remote.journal", "--split-mode=none",
                               std::string(kTestDataDir) + "/pppd/" + fixture});
    ASSERT_EQ(r.status, 0);
  }
  // An import from the source Options holds.
  ImportResult Import(const char* source) {
    // Opened afresh for each import, so entries added since are seen and the place to go on from
    // has to come from the saved cursor.
    SdSystemJournal journal(journalDir);
    const ConnectionSourceList sources = MakeConnectionSources({f.fs, f.system, &logs, &journal});
    return sources.Find(source).Import({source, Log(), true});
  }
  ImportResult ImportFiles(const std::vector<std::string>& files) {
    return ImportPppdLogFiles(f.fs, f.system, logs, files);
  }
  std::vector<std::string> Shown() { return f.Shown(); }
  ImportFixture f;
  PosixSystemLogFiles logs;
  // Built from f.dir, so it has to stay declared after f: members are initialised in the order of
  // their declaration.
  std::string journalDir = f.dir / "journal";
};

using Shows = std::vector<std::string>;
constexpr auto kJournal = kPppdJournalSourceKey;
constexpr auto kFiles = kPppdLogFilesSourceKey;

TEST_F(SourceSwitch, JournalFilesAndJournalAgainStoreEachConnectionOnce) {
  if (JournalRemote().empty()) GTEST_SKIP() << "systemd-journal-remote is not installed (scripts/setup)";
  AddToJournal("connection-start.export");
  AddToJournal("connection-end.export");
  WriteLog(Log(), kFirst);
  EXPECT_EQ(Import(kJournal).events, 4u);
  EXPECT_EQ(Import(kFiles).events, 0u);
  EXPECT_EQ(Import(kJournal).events, 0u);
  EXPECT_EQ(Shown(), Shows{kFirstShown});
  // Each source goes on from its own place.
  AddToJournal("new-boot.export");
  // Both sources now hold the second connection. The files come first and store its 4 events; the
  // journal then has new entries but nothing left to store.
  WriteLog(Log(), kFirst + kSecond);
  EXPECT_EQ(Import(kFiles).events, 4u);
  EXPECT_EQ(Import(kJournal).events, 0u);
  EXPECT_EQ(Import(kFiles).events, 0u);
  EXPECT_EQ(Shown(), (Shows{kFirstShown, kSecondShown}));
}

TEST_F(SourceSwitch, AConnectionShownOpenByOneSourceIsEndedByTheOther) {
  if (JournalRemote().empty()) GTEST_SKIP() << "systemd-journal-remote is not installed (scripts/setup)";
  AddToJournal("connection-start.export");
  EXPECT_EQ(Import(kJournal).events, 1u);
  EXPECT_EQ(Shown(), Shows{"2024-11-10 17:02:09.."});
  WriteLog(Log(), kFirst);
  // The file gives this connection whole. Its start is stored already, so just the rest may be
  // added to the open one; storing it whole would show a second row.
  Import(kFiles);
  EXPECT_EQ(Shown(), Shows{kFirstShown});
  // The journal's own end of it comes after another source ended it.
  AddToJournal("connection-end.export");
  AddToJournal("new-boot.export");
  Import(kJournal);
  EXPECT_EQ(Shown(), (Shows{kFirstShown, kSecondShown}));
}

// NetworkManager ran the first connection's pppd, and the recorder stored it while its
// source was chosen; pppd's log, chosen after, holds it too, with other times and counts.
TEST_F(SourceSwitch, PppdsRecordOfAConnectionTheRecorderStoredIsNotStoredAgain) {
  LiveRecorder recorder(f.fs, f.system);
  ASSERT_EQ(recorder.Resume("boot"), StoreOutcome::Stored);
  LinkReading ppp{"ppp0\tDial-up", "ifindex 9", "statistics", 0, 0};
  ppp.pppdLogsIt = true;
  const DateTime up = *MakeDateTime(2024, 11, 10, 17, 2, 14), down = *MakeDateTime(2024, 11, 10, 17, 40, 53);
  recorder.Links().Update({ppp}, true, {up, 100});
  ppp.transmitted = 120'000;
  ppp.received = 7'700'000;
  ppp.down = true;
  recorder.Links().Update({ppp}, true, {down, 100 + (down.seconds - up.seconds)});
  ASSERT_EQ(recorder.Checkpoint(), StoreOutcome::Stored);
  const char* const recorded = "2024-11-10 17:02:14..2024-11-10 17:40:53 120000/7700000";
  ASSERT_EQ(Shown(), Shows{recorded});
  WriteLog(Log(), kFirst + kSecond);
  EXPECT_EQ(Import(kFiles).events, 4u);
  EXPECT_EQ(Shown(), (Shows{recorded, kSecondShown}));
  // Each record of the recorder's stands for one connection of pppd's: read again, nothing changes.
  WriteLog(Log(), kFirst + kSecond + kThird);
  EXPECT_EQ(Import(kFiles).events, 4u);
  EXPECT_EQ(Shown(), (Shows{recorded, kSecondShown, kThirdShown}));
}

// Journals written before each source kept its own cursor hold the one source's.
TEST_F(SourceSwitch, TheJournalsOneCursorOfBeforeGoesOn) {
  if (JournalRemote().empty()) GTEST_SKIP() << "systemd-journal-remote is not installed (scripts/setup)";
  AddToJournal("connection-start.export");
  AddToJournal("connection-end.export");
  EXPECT_EQ(Import(kJournal).events, 4u);
  const std::string path = f.dir / kImportJournalName;
  const auto journal = ImportJournal::Parse(ReadFile(path));
  ASSERT_TRUE(journal);
  const auto cursors = ParseSourceCursors(journal->cursor);
  ASSERT_TRUE(cursors && cursors->contains(kJournalSource));
  // The cursor text has an entry per source. Here it is replaced by the journal source's bare
  // text, as the older form had it, with no import under way.
  WriteFile(path, ImportJournal::Serialize({ImportJournal::State::Idle, 0, cursors->at(kJournalSource).text}));
  AddToJournal("new-boot.export");
  EXPECT_EQ(Import(kJournal).events, 4u);
  EXPECT_EQ(Shown(), (Shows{kFirstShown, kSecondShown}));
}

TEST_F(SourceSwitch, AFileNamedTwiceIsStoredOnce) {
  WriteLog(Log(), kFirst + kSecond);
  ImportFiles({Log(), Log()});
  EXPECT_EQ(Shown(), (Shows{kFirstShown, kSecondShown}));
  WriteLog(Log(), kFirst + kSecond + kThird);
  // The file has grown by the third connection, again met twice; the same import once more then
  // finds nothing new.
  ImportFiles({Log(), Log()});
  ImportFiles({Log(), Log()});
  EXPECT_EQ(Shown(), (Shows{kFirstShown, kSecondShown, kThirdShown}));
}

TEST_F(SourceSwitch, RotatedCopiesNamedNewestFirstAreStoredOnce) {
  WriteLog(Log() + ".1", kFirst);
  WriteLog(Log(), kSecond);
  // The newer file is named before the older, yet both connections are expected in order of time.
  ImportFiles({Log(), Log() + ".1"});
  WriteLog(Log(), kSecond + kThird);
  ImportFiles({Log(), Log() + ".1"});
  // The names change places while the files stay as they are, which must not make a connection
  // look new.
  ImportFiles({Log() + ".1", Log()});
  EXPECT_EQ(Shown(), (Shows{kFirstShown, kSecondShown, kThirdShown}));
}

}  // namespace
