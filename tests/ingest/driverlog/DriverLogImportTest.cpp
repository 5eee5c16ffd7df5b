/*
 * Runs the driver log import on real files and checks what is left on disk: recognised lines
 * become 14-byte records at the end of the session log, and the driver log goes away. While an
 * import runs, the driver log bears a pending name and the import journal holds the session log's
 * earlier length, so the next import can undo and repeat one that was killed, or merely clean up
 * after one that was committed. Several tests set up such leftovers by hand. Refused reads, writes
 * and read-only files are played by a FaultyFileSystem around the fixture's own.
 */
#include "ingest/driverlog/DriverLogImport.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "ingest/ImportJournal.h"
#include "store/EventFile.h"
#include "support/FaultyFileSystem.h"
#include "support/ImportFixture.h"
#include "types/EventCodes.h"

namespace {

// Nine lines that give nine events on the fixture's default version. The spellings Agapter and
// Transmittted are part of what is matched, as the tests expect events 257 and 358 for them, so
// they must not be tidied up.
const char* const kTwoConnections =
    "03-01-1998 10:00:00.12 - Microsoft Dial Up Agapter log opened.\r\n"
    "03-01-1998 10:00:03.50 - LCP : Layer up.\r\n"
    "03-01-1998 10:00:05.00 - IPCP : IP address is c0a80102.\r\n"
    "03-01-1998 10:30:00.99 - IPCP : Layer down.\r\n"
    "03-01-1998 10:30:01.00 - Bytes Received 640\r\n"
    "03-01-1998 10:30:01.10 - Bytes Transmittted 750\r\n"
    "03-01-1998 10:30:02.00 - Microsoft Dial Up Adapter log closed.\r\n"
    "03-02-1998 20:00:00.00 - Microsoft Dial Up Agapter log opened.\r\n"
    "03-02-1998 21:00:00.00 - Microsoft Dial Up Adapter log closed.\r\n";

// The year is fixed to 1998, as in the log texts here. MakeDateTime's result is dereferenced
// unchecked, so a test must pass a date that exists.
LogEvent Event(int month, int day, int h, int m, int s, int code, int value = 0) {
  return LogEvent{*MakeDateTime(1998, month, day, h, m, s), static_cast<std::int16_t>(code), value};
}

}  // namespace

TEST(DriverLogImport, StoresRecognisedLinesInOrderAndDeletesTheDriverLog) {
  ImportFixture f;
  WriteFile(f.DriverLog(), kTwoConnections);
  const ImportResult result = f.Import();
  EXPECT_TRUE(result.ok);
  EXPECT_EQ(result.events, 9u);
  // Times lose their fraction: 10:30:00.99 is stored as 10:30:00. The address c0a80102 is read as
  // hexadecimal and kept in a signed 32-bit value, where it is negative (-1062731518); hence the
  // cast from unsigned.
  const std::vector<LogEvent> expected = {
      Event(3, 1, 10, 0, 0, 257),
      Event(3, 1, 10, 0, 3, 277),
      Event(3, 1, 10, 0, 5, 459, static_cast<std::int32_t>(0xc0a80102u)),
      Event(3, 1, 10, 30, 0, 268),
      Event(3, 1, 10, 30, 1, 357, 640),
      Event(3, 1, 10, 30, 1, 358, 750),
      Event(3, 1, 10, 30, 2, 258),
      Event(3, 2, 20, 0, 0, 257),
  };
  auto events = f.Events();
  ASSERT_EQ(events.size(), 9u);
  EXPECT_EQ(std::vector<LogEvent>(events.begin(), events.begin() + 8), expected);
  EXPECT_EQ(events[8], Event(3, 2, 21, 0, 0, 258));
  EXPECT_FALSE(FileExists(f.DriverLog()));
  // The journal and the pending copy must both be gone after a finished import, or the next one
  // would take them for an interrupted one.
  EXPECT_FALSE(FileExists(f.dir / kImportJournalName));
  EXPECT_FALSE(FileExists(f.DriverLog() + kPendingDriverLogSuffix));
}

TEST(DriverLogImport, NothingToImportLeavesTheSessionLogUntouched) {
  ImportFixture f;
  EXPECT_TRUE(f.Import().ok);
  EXPECT_FALSE(FileExists(f.SessionLog()));
}

TEST(DriverLogImport, UnrecognisedLinesCreateAnEmptySessionLog) {
  // The version decides which lines are recognised. The first one knows the lines of
  // kTwoConnections and so gets others; the other two get that very text and still store nothing.
  // In each case the driver log counts as dealt with: it is deleted, and the session log exists
  // with 0 bytes.
  for (const char* version : {"4.10.1998", "5.00.2195", "4.90.3000"}) {
    ImportFixture f;
    f.SetVersion(version);
    const bool windows98 = std::string(version) == "4.10.1998";
    WriteFile(f.DriverLog(),
              windows98 ? "junk\r\n03-01-1998 10:00:00.00 - LCP : Sending request.\r\n" : kTwoConnections);
    EXPECT_TRUE(f.Import().ok) << version;
    EXPECT_TRUE(FileExists(f.SessionLog())) << version;
    EXPECT_EQ(ReadFile(f.SessionLog()).size(), 0u) << version;
    EXPECT_FALSE(FileExists(f.DriverLog())) << version;
  }
}

TEST(DriverLogImport, FirstDialectOnWindows95) {
  ImportFixture f;
  f.SetVersion("4.00.950");
  WriteFile(f.DriverLog(),
            "03-01-1998 10:00:00.00 - Remote access driver log opened.\r\n"
            "03-01-1998 10:00:00.00 - Microsoft Dial Up Agapter log opened.\r\n"
            "03-01-1998 10:00:01.00 - IPCP : Layer started.\r\n");
  EXPECT_TRUE(f.Import().ok);
  // Windows 95 has other texts and other codes: opening is 1 here, not 257. The Agapter line, an
  // event in the tests above, gives none, so three lines leave two events.
  EXPECT_EQ(f.Events(), (std::vector<LogEvent>{Event(3, 1, 10, 0, 0, 1), Event(3, 1, 10, 0, 1, 13)}));
}

TEST(DriverLogImport, DriverLogHeldByAnotherProcessStaysForLater) {
  ImportFixture f;
  WriteFile(f.DriverLog(), kTwoConnections);
  // The lock belongs to this open file, so it stands against the import's own opening of the log
  // although both are in one process. Closing fd releases it.
  const int fd = ::open(f.DriverLog().c_str(), O_RDONLY);
  ASSERT_EQ(::flock(fd, LOCK_EX), 0);
  // A driver log in use is no failure: the import reports success, stores nothing and leaves the
  // lines for a later run.
  EXPECT_TRUE(f.Import().ok);
  EXPECT_TRUE(FileExists(f.DriverLog()));
  EXPECT_FALSE(FileExists(f.SessionLog()));
  ::close(fd);
  EXPECT_TRUE(f.Import().ok);
  EXPECT_EQ(f.Events().size(), 9u);
}

TEST(DriverLogImport, ReadOnlyFilesAreMadeWritable) {
  ImportFixture f;
  WriteFile(f.SessionLog(), "");
  WriteFile(f.DriverLog(), kTwoConnections);
  ASSERT_EQ(::chmod(f.SessionLog().c_str(), 0444), 0);
  ASSERT_EQ(::chmod(f.DriverLog().c_str(), 0444), 0);
  // Root ignores file modes, so the refusal is also played by the file system.
  FaultyFileSystem readOnly(f.fs);
  // The wrapper refuses these paths until they are made writable and then drops them from the
  // list, so an empty list afterwards shows that the import did so for both.
  readOnly.readOnly = {f.SessionLog(), f.DriverLog()};
  EXPECT_TRUE(ImportDriverLog(readOnly, f.system).ok);
  EXPECT_TRUE(readOnly.readOnly.empty());
  EXPECT_EQ(f.Events().size(), 9u);
  EXPECT_FALSE(FileExists(f.DriverLog()));
}

TEST(DriverLogImport, SecondImportChangesNothing) {
  ImportFixture f;
  WriteFile(f.DriverLog(), kTwoConnections);
  ASSERT_TRUE(f.Import().ok);
  // Compared byte by byte, since a repeated import could also change the log without reporting
  // events.
  const std::string once = ReadFile(f.SessionLog());
  const ImportResult again = f.Import();
  EXPECT_TRUE(again.ok);
  EXPECT_EQ(again.events, 0u);
  EXPECT_EQ(ReadFile(f.SessionLog()), once);
}

TEST(DriverLogImport, CommasSplitALineIntoItems) {
  ImportFixture f;
  WriteFile(f.DriverLog(),
            "03-01-1998 10:00:00.00 - Bytes Received 640, 03-01-1998 10:00:00.00 - Bytes Received 7\r\n"
            "\"03-01-1998 10:00:01.00 - Bytes Received 1,234\",03-01-1998 10:00:02.00 - junk\r\n");
  EXPECT_TRUE(f.Import().ok);
  // The second item of the first line starts with a space that the reader drops,
  // so it parses too: commas split a line into items that are each classified.
  const auto events = f.Events();
  // Of four items the junk gives no event. The quotes keep 1,234 within one item, whose value is
  // then what follows the comma, 234.
  ASSERT_EQ(events.size(), 3u);
  EXPECT_EQ(events[0].value, 640);
  EXPECT_EQ(events[1].value, 7);
  EXPECT_EQ(events[2].value, 234);
}

TEST(DriverLogImport, AppendsRightAfterTheLastWholeRecord) {
  // 140 bytes are ten whole records; 145 are ten and 5 bytes of a torn one. Both must end at 154:
  // the new record starts at 140 in either case.
  for (std::size_t existing : {140u, 145u}) {
    ImportFixture f;
    WriteFile(f.SessionLog(), std::string(existing, '\0'));
    WriteFile(f.DriverLog(), "03-01-1998 10:00:00.00 - Microsoft Dial Up Agapter log opened.\r\n");
    EXPECT_TRUE(f.Import().ok);
    const std::string bytes = ReadFile(f.SessionLog());
    // A torn fragment is cut off so every record stays on a 14-byte boundary.
    ASSERT_EQ(bytes.size(), 154u) << existing;
    EXPECT_EQ(*DecodeLogEvent(reinterpret_cast<const unsigned char*>(bytes.data()) + 140), Event(3, 1, 10, 0, 0, 257));
  }
}

TEST(DriverLogImport, DamagedLinesAreSkipped) {
  ImportFixture f;
  std::string log = "13-01-1998 10:00:00.00 - Bytes Received 1\r\n";  // month 13
  // The length is given because the text holds a NUL, where a plain literal would end. 43 counts
  // that NUL and the final \r, so it has to follow any change to the text.
  log += std::string("03-01-1998 10:00:00.00 - Bytes\0 Received 2\r", 43);
  log += "xx-01-1998 10:00:00.00 - Bytes Received 3\n";
  // A single line of 1,048,576 characters, to show that the length of a line does not stop the
  // reading of those after it.
  log += std::string(1 << 20, 'z') + "\r\n";
  log += "\x01\xff\xfe binary\r\r\n\n";
  log += "03-01-1998 10:00:00.00 - Bytes Received 4";  // no line end at the end
  WriteFile(f.DriverLog(), log);
  EXPECT_TRUE(f.Import().ok);
  const auto events = f.Events();
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].value, 4);
}

namespace {
// Failed writes: the first is the block write, the rest are records retried one by one.
class FailedWrites : public ::testing::TestWithParam<int> {};
}  // namespace

TEST_P(FailedWrites, EndTheImportAndKeepEveryLineForTheNext) {
  ImportFixture f;
  // Two whole records that were there before; the failed import must come back to exactly these 28
  // bytes.
  WriteFile(f.SessionLog(), std::string(28, '\0'));
  WriteFile(f.DriverLog(), kTwoConnections);
  FaultyFileSystem failing(f.fs);
  // The number of writes that fail before they work again. With 6, the block write and five single
  // records fail; the import must give up even though later records could be written.
  failing.writeFailures = GetParam();
  const ImportResult result = ImportDriverLog(failing, f.system);
  EXPECT_FALSE(result.ok);
  EXPECT_EQ(result.events, 0u);
  // Nothing half-imported stays behind to be stored twice by the next import.
  EXPECT_EQ(ReadFile(f.SessionLog()).size(), 28u);
  // Goes through the fixture's own file system, where writes work, and finds the nine lines kept
  // by the failed run: 28 + 9 * 14 = 154 bytes.
  const ImportResult retry = f.Import();
  EXPECT_TRUE(retry.ok);
  EXPECT_EQ(retry.events, 9u);
  EXPECT_EQ(ReadFile(f.SessionLog()).size(), 28u + 9 * kLogEventSize);
  EXPECT_FALSE(FileExists(f.DriverLog()));
  EXPECT_FALSE(FileExists(f.DriverLog() + kPendingDriverLogSuffix));
}

// One record, five (which once were passed over, losing their lines) and six.
INSTANTIATE_TEST_SUITE_P(DriverLogImport, FailedWrites, ::testing::Values(2, 6, 7));

TEST(DriverLogImport, InterruptedImportIsUndoneAndRedone) {
  ImportFixture f;
  // What a kill in the middle leaves: a pending journal, the renamed driver log,
  // part of its events and a torn record in the session log, and new driver lines.
  WriteFile(f.SessionLog(), std::string(14, '\0') + std::string(20, 'x'));
  // 14 is the session log's length before the killed import. The log now has 34 bytes, so the 20
  // after it, one record and 6 torn bytes, are cut off before the lines are stored again.
  WriteFile(f.dir / kImportJournalName, ImportJournal::Serialize({ImportJournal::State::Pending, 14}));
  WriteFile(f.DriverLog() + kPendingDriverLogSuffix, kTwoConnections);
  WriteFile(f.DriverLog(), "03-03-1998 08:00:00.00 - Microsoft Dial Up Agapter log opened.\r\n");
  const ImportResult result = f.Import();
  EXPECT_TRUE(result.ok);
  // Nine from the pending log and one from the new one. With the record that was there before, the
  // log holds 11: the pending lines begin at index 1 and the new line comes last, at 10.
  EXPECT_EQ(result.events, 10u);
  const auto events = f.Events();
  ASSERT_EQ(events.size(), 11u);
  EXPECT_EQ(events[1], Event(3, 1, 10, 0, 0, 257));
  EXPECT_EQ(events[10], Event(3, 3, 8, 0, 0, 257));
  EXPECT_FALSE(FileExists(f.dir / kImportJournalName));
}

TEST(DriverLogImport, CommittedImportIsNotStoredAgain) {
  ImportFixture f;
  WriteFile(f.SessionLog(), std::string(28, '\0'));
  // Committed means the events are in the session log already and just the cleaning up was missed.
  // The pending log is therefore deleted unread; reading it would store nine events twice.
  WriteFile(f.dir / kImportJournalName, ImportJournal::Serialize({ImportJournal::State::Committed, 28}));
  WriteFile(f.DriverLog() + kPendingDriverLogSuffix, kTwoConnections);
  EXPECT_TRUE(f.Import().ok);
  EXPECT_EQ(ReadFile(f.SessionLog()).size(), 28u);
  EXPECT_FALSE(FileExists(f.DriverLog() + kPendingDriverLogSuffix));
}

namespace {

// What keeps the driver log of a killed import from being read.
enum class PendingBlock { HeldByAnotherProcess, Unreadable };

std::string Name(PendingBlock b) {
  return b == PendingBlock::HeldByAnotherProcess ? "HeldByAnotherProcess" : "Unreadable";
}
// googletest finds this by the argument's type, so it has to stay in the namespace of
// PendingBlock; it makes failures show the name instead of raw bytes.
void PrintTo(PendingBlock b, std::ostream* os) { *os << Name(b); }

class PendingDriverLogBlocked : public ::testing::TestWithParam<PendingBlock> {};

}  // namespace

TEST_P(PendingDriverLogBlocked, HoldsBackTheNewDriverLogUntilBothCanBeStoredInOrder) {
  const std::string nine = "03-01-1998 09:00:00.00 - Microsoft Dial Up Agapter log opened.\r\n";
  const std::string ten = "03-01-1998 10:00:00.00 - Microsoft Dial Up Agapter log opened.\r\n";
  ImportFixture f;
  const std::string pending = f.DriverLog() + kPendingDriverLogSuffix;
  // The older line waits under the pending name, with no import journal beside it: the pending
  // file alone must be enough to hold back the newer log.
  WriteFile(pending, nine);
  WriteFile(f.DriverLog(), ten);
  // Root ignores file modes, so the refusal to read is played by the file system.
  FaultyFileSystem files(f.fs);
  int holder = -1;
  if (GetParam() == PendingBlock::HeldByAnotherProcess) {
    holder = ::open(pending.c_str(), O_RDONLY);
    ASSERT_EQ(::flock(holder, LOCK_EX), 0);
  } else {
    files.unreadable = {pending};
  }
  const ImportResult blocked = ImportDriverLog(files, f.system);
  // Waiting is not an error. Had the new log been taken now, its rename would have replaced the
  // pending lines, or ten o'clock would have been stored before nine.
  EXPECT_TRUE(blocked.ok);
  EXPECT_EQ(blocked.events, 0u);
  EXPECT_EQ(ReadFile(pending), nine) << "the lines of the killed import were replaced";
  EXPECT_EQ(ReadFile(f.DriverLog()), ten);
  EXPECT_FALSE(FileExists(f.SessionLog()));

  // Both obstacles are lifted whichever was set; holder is still -1 when no lock was taken.
  if (holder >= 0) ::close(holder);
  files.unreadable.clear();
  const ImportResult later = ImportDriverLog(files, f.system);
  EXPECT_TRUE(later.ok);
  EXPECT_EQ(later.events, 2u);
  EXPECT_EQ(f.Events(), (std::vector<LogEvent>{Event(3, 1, 9, 0, 0, 257), Event(3, 1, 10, 0, 0, 257)}));
  EXPECT_FALSE(FileExists(pending));
  EXPECT_FALSE(FileExists(f.DriverLog()));
}

// The names become part of the test names, where googletest takes letters, digits and underscores
// but no spaces.
INSTANTIATE_TEST_SUITE_P(DriverLogImport, PendingDriverLogBlocked,
                         ::testing::Values(PendingBlock::HeldByAnotherProcess, PendingBlock::Unreadable),
                         [](const auto& info) { return Name(info.param); });

TEST(DriverLogImport, ImportLockHeldElsewhereImportsNothing) {
  ImportFixture f;
  WriteFile(f.DriverLog(), kTwoConnections);
  FileError error;
  // Holds the lock that an import takes first, as a second running program would.
  auto lock = f.fs.LockFile(f.dir / kImportLockName, false, error);
  ASSERT_TRUE(lock);
  // flock locks belong to the open file, so a second open in this process conflicts too.
  EXPECT_TRUE(f.Import().ok);
  EXPECT_TRUE(FileExists(f.DriverLog()));
  // Dropping the object releases the lock, and the untouched driver log then gives its nine
  // events.
  lock.reset();
  EXPECT_EQ(f.Import().events, 9u);
}

TEST(ImportJournal, RoundTripAndDamage) {
  for (auto state : {ImportJournal::State::Pending, ImportJournal::State::Committed}) {
    // The length is beyond 32 bits (4,294,967,295 at most), so a narrower number anywhere on the
    // way would show.
    const auto parsed = ImportJournal::Parse(ImportJournal::Serialize({state, 123456789012ULL}));
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->state, state);
    EXPECT_EQ(parsed->length, 123456789012ULL);
  }
  // In turn: nothing at all, no state line, a state without a length, a length with a letter
  // behind it, and an unknown state. A journal must be refused whole, as a misread length would
  // decide where the session log is cut.
  for (const char* bad : {"", "DIALTALLY-IMPORT 1\n", "DIALTALLY-IMPORT 1\npending \n",
                          "DIALTALLY-IMPORT 1\npending 12x\n", "DIALTALLY-IMPORT 1\nother 1\n"})
    EXPECT_FALSE(ImportJournal::Parse(bad)) << bad;
}
