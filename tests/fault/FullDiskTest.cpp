// A disk that fills up while the import appends events, on real processes and
// real files: a file size limit (always possible) and a small tmpfs (as root).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "fault/ReportRun.h"
#include "fault/ScratchMount.h"
#include "support/TempDir.h"
#include "types/LogEvent.h"

namespace {

// The state a failed import must leave: the events stored before, whole records
// only, the driver's log kept for the next import, and not a word on any stream.
void ExpectNothingStored(const ReportData& data, const std::string& before, const std::string& driverLog,
                         const ReportRun& run) {
  EXPECT_EQ(run.signal, 0) << "killed by signal " << run.signal;
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out, ImportedText(0));
  EXPECT_EQ(run.err, "");
  EXPECT_TRUE(ReadFile(data.SessionLog()) == before)
      << "session log of " << ReadFile(data.SessionLog()).size() << " bytes instead of " << before.size();
  const std::string kept =
      FileExists(data.PendingDriverLog()) ? ReadFile(data.PendingDriverLog()) : ReadFile(data.DriverLog());
  EXPECT_TRUE(kept == driverLog) << "the driver's log was not kept";
}

void ExpectEverythingStored(const ReportData& data, const Reference& expected, std::uint64_t events) {
  const ReportRun run = data.Import();
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, ImportedText(events));
  EXPECT_EQ(run.err, "");
  EXPECT_TRUE(ReadFile(data.SessionLog()) == expected.sessionLog) << "every line is stored exactly once";
  EXPECT_FALSE(FileExists(data.DriverLog()));
  EXPECT_FALSE(FileExists(data.PendingDriverLog()));
  EXPECT_TRUE(ShowsSessions(data, expected.sessions));
}

struct LimitCase {
  const char* name;
  std::size_t tornBytes;     // a torn record at the end of the session log beforehand
  std::uint64_t roomEvents;  // whole records that fit below the limit
  std::uint64_t shortOfAll;  // or else: room for every new record but these
};

void PrintTo(const LimitCase& c, std::ostream* os) { *os << c.name; }

class FileSizeLimit : public ::testing::TestWithParam<LimitCase> {};

TEST_P(FileSizeLimit, EndsTheImportAndTheNextOneStoresEveryLineOnce) {
  const LimitCase& c = GetParam();
  const std::string first = SimulatedDriverLog(3000, 1), second = SimulatedDriverLog(20000, 2);
  const Reference before = ImportUndisturbed({first}), after = ImportUndisturbed({first, second});
  const std::uint64_t secondEvents = (after.sessionLog.size() - before.sessionLog.size()) / kLogEventSize;
  ASSERT_GT(secondEvents, c.roomEvents + c.shortOfAll + 6);
  const std::uint64_t room = c.shortOfAll > 0 ? secondEvents - c.shortOfAll : c.roomEvents;

  TempDir dir;
  const ReportData data(dir / "data");
  WriteFile(data.SessionLog(), before.sessionLog + std::string(c.tornBytes, '\x7f'));
  WriteFile(data.DriverLog(), second);
  ReportLimits limit;
  limit.fileSize = before.sessionLog.size() + room * kLogEventSize + 5;
  // A limit that stays keeps failing the same way, and the program goes on answering.
  for (int attempt = 0; attempt < 2; ++attempt) {
    SCOPED_TRACE("attempt " + std::to_string(attempt));
    ExpectNothingStored(data, before.sessionLog, second, data.Import(limit));
    EXPECT_TRUE(ShowsSessions(data, before.sessions));
  }
  ExpectEverythingStored(data, after, secondEvents);
}

// A limit only a few lines short ends the import too: passing over the lines that
// do not fit would lose them with the driver's log.
INSTANTIATE_TEST_SUITE_P(Cases, FileSizeLimit,
                         ::testing::Values(LimitCase{"NoRoomAtAll", 0, 0, 0}, LimitCase{"RoomForSome", 0, 700, 0},
                                           LimitCase{"TornRecordBefore", 9, 0, 0},
                                           LimitCase{"TornRecordAndRoom", 5, 1500, 0},
                                           LimitCase{"RoomForAllButOne", 0, 0, 1},
                                           LimitCase{"RoomForAllButFive", 0, 0, 5},
                                           LimitCase{"TornRecordAndRoomForAllButThree", 11, 0, 3}),
                         [](const auto& info) { return std::string(info.param.name); });

// Writes until the file system is full; the bytes written.
std::uintmax_t FillUp(const std::string& path) {
  std::ofstream out(path, std::ios::binary);
  const std::string block(4096, 'f');
  std::uintmax_t written = 0;
  while (out.write(block.data(), static_cast<std::streamsize>(block.size())) && out.flush()) written += block.size();
  return written;
}

TEST(SmallFileSystem, FillsUpAndAfterRoomIsMadeEveryLineIsStoredOnce) {
  constexpr std::uint64_t kDisk = 256 * 1024;
  TempDir dir;
  ScratchMount disk(dir / "data", kDisk);
  if (!disk.Mounted()) GTEST_SKIP() << disk.Why() << "; the file size limit tests cover a full disk";
  const std::string first = SimulatedDriverLog(2000, 3), second = SimulatedDriverLog(45000, 4);
  const Reference before = ImportUndisturbed({first}), after = ImportUndisturbed({first, second});
  const std::uint64_t secondEvents = (after.sessionLog.size() - before.sessionLog.size()) / kLogEventSize;
  ReportData data(dir / "data");
  // The driver's log lives elsewhere, so that only the session log fills the disk.
  data.SetWindowsFolder(dir / "windows");
  ASSERT_LT(before.sessionLog.size(), kDisk / 4);
  ASSERT_GT(after.sessionLog.size(), kDisk * 2);

  WriteFile(data.DriverLog(), first);
  ASSERT_EQ(data.Import().status, 0);
  ASSERT_TRUE(ReadFile(data.SessionLog()) == before.sessionLog);

  WriteFile(data.DriverLog(), second);
  ExpectNothingStored(data, before.sessionLog, second, data.Import());
  EXPECT_TRUE(ShowsSessions(data, before.sessions));

  // A disk full to the last byte.
  ASSERT_GT(FillUp(dir / "data/filler"), 0u);
  ExpectNothingStored(data, before.sessionLog, second, data.Import());
  EXPECT_TRUE(ShowsSessions(data, before.sessions));

  std::filesystem::remove(dir / "data/filler");
  ASSERT_TRUE(disk.Resize(4 * 1024 * 1024));
  ExpectEverythingStored(data, after, secondEvents);
}

}  // namespace
