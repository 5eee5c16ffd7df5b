/*
 * Checks the session log on disk: 14-byte records, each a double for the date-time, a 16-bit code
 * and a 32-bit value, one after another with no header. ReadEventFile replaces the caller's list,
 * skips records without a valid date-time and ignores an incomplete one at the end. EventAppender
 * starts after the last whole record, so such a fragment is cut off, and Commit completes the
 * append. The fixture works with real files in a temporary folder, while the tests of short reads
 * and of failing reads or writes use a file in memory.
 */
#include "store/EventFile.h"

#include <gtest/gtest.h>

#include <bit>

#include "platform/linux/PosixFileSystem.h"
#include "support/MemoryFile.h"
#include "support/TempDir.h"

namespace {

LogEvent Event(int minute, std::int16_t code, std::int32_t value = 0) {
  return LogEvent{*MakeDateTime(1998, 3, 1, 10, minute, 0), code, value};
}

// Uses the encoder under test, so comparing with these bytes proves position and order;
// KnownRecordOnDiskByteForByte pins the format itself.
std::string Bytes(const LogEvent& event) {
  std::string bytes(kLogEventSize, '\0');
  EncodeLogEvent(event, reinterpret_cast<unsigned char*>(bytes.data()));
  return bytes;
}

// A record whose date-time field holds raw bits, as a damaged file may.
std::string RecordWithTimeBits(std::uint64_t bits, std::int16_t code) {
  std::string bytes = Bytes(LogEvent{{}, code, 7});
  // The shifts put the lowest byte first, whatever the byte order of the machine.
  for (int i = 0; i < 8; ++i) bytes[static_cast<std::size_t>(i)] = static_cast<char>(bits >> (8 * i));
  return bytes;
}

// Serves one in-memory file for reading; nothing else.
class OneFileSystem final : public FileSystem {
 public:
  explicit OneFileSystem(std::unique_ptr<MemoryFile> file) : file_(std::move(file)) {}
  std::unique_ptr<File> OpenRead(const std::string&, bool, FileError& error) override {
    // The error is set before the file is moved out; a second open finds file_ empty and reports
    // NotFound.
    error = file_ ? FileError::None : FileError::NotFound;
    return std::move(file_);
  }
  std::unique_ptr<File> OpenWrite(const std::string&, FileError& error) override { return Refuse(error); }
  std::unique_ptr<FileLock> LockFile(const std::string&, bool, FileError& error) override {
    error = FileError::Other;
    return nullptr;
  }
  bool Exists(const std::string&) override { return false; }
  std::optional<std::uint64_t> FileSize(const std::string&) override { return std::nullopt; }
  std::optional<std::pair<std::uint64_t, std::uint64_t>> Identity(const std::string&) override { return std::nullopt; }
  FileError Remove(const std::string&) override { return FileError::Other; }
  FileError Rename(const std::string&, const std::string&) override { return FileError::Other; }
  FileError RenameNoReplace(const std::string&, const std::string&) override { return FileError::Other; }
  FileError ClearAttributes(const std::string&) override { return FileError::Other; }
  FileError CreateDirectories(const std::string&) override { return FileError::Other; }
  FileError SyncDirectory(const std::string&) override { return FileError::Other; }
  std::optional<std::string> ReadWholeFile(const std::string&, FileError& error) override {
    error = FileError::Other;
    return std::nullopt;
  }
  FileError WriteFileAtomically(const std::string&, std::string_view) override { return FileError::Other; }

 private:
  static std::unique_ptr<File> Refuse(FileError& error) {
    error = FileError::Other;
    return nullptr;
  }
  std::unique_ptr<MemoryFile> file_;
};

class EventFileTest : public ::testing::Test {
 protected:
  // Uses EXPECT because ASSERT does not compile in a function that returns a value; after a
  // failure the events still come back.
  std::vector<LogEvent> Read(bool expectOk = true) {
    std::vector<LogEvent> events{Event(59, 999)};  // must be replaced, not added to
    EXPECT_EQ(ReadEventFile(fs, path, events), expectOk);
    return events;
  }
  // A failed ASSERT leaves this helper but not the calling test, which goes on.
  void Append(const std::vector<LogEvent>& events) {
    FileError error = FileError::None;
    auto appender = EventAppender::Open(fs, path, error);
    ASSERT_TRUE(appender);
    for (const LogEvent& e : events) appender->Append(e);
    ASSERT_EQ(appender->Commit(), FileError::None);
  }

  // Declared first because path is built from it; members are destroyed in reverse order, so the
  // folder also goes last.
  TempDir dir;
  PosixFileSystem fs;
  std::string path = dir / kSessionLogName;
};

}  // namespace

TEST_F(EventFileTest, MissingOrEmptyFileIsAnEmptyLog) {
  EXPECT_TRUE(Read().empty());
  EXPECT_FALSE(FileExists(path));
  WriteFile(path, "");
  EXPECT_TRUE(Read().empty());
}

TEST_F(EventFileTest, UnreadableFileFails) {
  ASSERT_EQ(fs.CreateDirectories(path), FileError::None);  // a folder in the file's place
  EXPECT_TRUE(Read(false).empty());
}

TEST_F(EventFileTest, KnownRecordOnDiskByteForByte) {
  // 1998-03-01 12:00:00 (day 35855.5), code 257, value -2: little-endian double, int16, int32.
  const std::string record("\x00\x00\x00\x00\xf0\x81\xe1\x40\x01\x01\xfe\xff\xff\xff", 14);
  // The length 14 above is needed because the literal begins with zero bytes. In the record 257 is
  // 01 01 and -2 is fe ff ff ff.
  const LogEvent event{*MakeDateTime(1998, 3, 1, 12, 0, 0), 257, -2};
  Append({event});
  EXPECT_EQ(ReadFile(path), record);
  EXPECT_EQ(Read(), std::vector<LogEvent>{event});
}

TEST_F(EventFileTest, AppendsGoAtTheEndInOrder) {
  const std::vector<LogEvent> first = {Event(0, 13), Event(1, 101, 5000)};
  const std::vector<LogEvent> second = {Event(2, 102, 750), Event(3, 2)};
  // Each call opens and commits its own appender, so the second has to find the end left by the
  // first.
  Append(first);
  Append(second);
  EXPECT_EQ(ReadFile(path), Bytes(first[0]) + Bytes(first[1]) + Bytes(second[0]) + Bytes(second[1]));
}

TEST_F(EventFileTest, AppendingToA140ByteFileWritesAtOffset140) {
  std::string existing;
  for (int i = 0; i < 10; ++i) existing += Bytes(Event(i, 101, i));
  ASSERT_EQ(existing.size(), 140u);
  WriteFile(path, existing);
  FileError error = FileError::None;
  auto appender = EventAppender::Open(fs, path, error);
  ASSERT_TRUE(appender);
  EXPECT_EQ(appender->StartPosition(), 140u);
  appender->Append(Event(30, 12));
  ASSERT_EQ(appender->Commit(), FileError::None);
  EXPECT_EQ(appender->Position(), 154u);
  EXPECT_EQ(ReadFile(path), existing + Bytes(Event(30, 12)));
}

TEST_F(EventFileTest, TornTrailingFragmentIsIgnoredThenCutOffByTheNextAppend) {
  const std::string whole = Bytes(Event(0, 13)) + Bytes(Event(5, 12));
  // Fragments of 1 to 13 bytes. The append must write at offset 28, the end of the second whole
  // record; written behind the fragment, the new record would be read out of step.
  for (std::size_t torn = 1; torn < kLogEventSize; ++torn) {
    SCOPED_TRACE(torn);
    WriteFile(path, whole + Bytes(Event(9, 2)).substr(0, torn));
    EXPECT_EQ(Read(), (std::vector<LogEvent>{Event(0, 13), Event(5, 12)}));
    Append({Event(10, 11)});
    EXPECT_EQ(ReadFile(path), whole + Bytes(Event(10, 11)));
  }
}

// Committing without records still has to shorten the file from 17 bytes to 14.
TEST_F(EventFileTest, AnAppendOfNothingStillCutsOffAFragment) {
  const std::string whole = Bytes(Event(0, 13));
  WriteFile(path, whole + "\x01\x02\x03");
  Append({});
  EXPECT_EQ(ReadFile(path), whole);
}

TEST_F(EventFileTest, RecordsWithoutADateTimeAreSkippedAndReadingGoesOn) {
  const std::uint64_t nan = 0x7ff8000000000000u, inf = 0x7ff0000000000000u, minusInf = 0xfff0000000000000u;
  const std::uint64_t year10000 = std::bit_cast<std::uint64_t>(2958466.0);
  const std::uint64_t garbage = 0x4d4f4e5354455221u;  // eight letters: about 1e65 days
  // Each bad record is a full 14 bytes, so dropping it keeps the reader in step: eight records go
  // in and three come out.
  WriteFile(path, Bytes(Event(0, 13)) + RecordWithTimeBits(nan, 12) + RecordWithTimeBits(inf, 12) +
                      Bytes(Event(1, 101, 40)) + RecordWithTimeBits(minusInf, 12) + RecordWithTimeBits(year10000, 12) +
                      RecordWithTimeBits(garbage, 12) + Bytes(Event(2, 2)));
  EXPECT_EQ(Read(), (std::vector<LogEvent>{Event(0, 13), Event(1, 101, 40), Event(2, 2)}));
}

TEST_F(EventFileTest, ManyRecordsReadBackInOrder) {
  // More than one read block of the reader.
  std::vector<LogEvent> events;
  // These make 2,100,000 bytes. The remainder keeps the code within 16 bits, while the value still
  // numbers the record.
  for (int i = 0; i < 150000; ++i)
    events.push_back(LogEvent{DateTime{3'000'000'000 + i}, static_cast<std::int16_t>(i % 400), i});
  Append(events);
  EXPECT_EQ(*fs.FileSize(path), events.size() * kLogEventSize);
  EXPECT_EQ(Read(), events);
}

TEST(EventFileRead, RecordsSplitAcrossShortReads) {
  std::string contents;
  std::vector<LogEvent> events;
  for (int i = 0; i < 200; ++i) {
    events.push_back(Event(i % 60, 101, i));
    contents += Bytes(events.back());
  }
  contents += "\x05\x06";  // torn tail
  auto file = std::make_unique<MemoryFile>(contents);
  // None of these sizes is a multiple of 14, so records get split between reads and have to be
  // joined again.
  file->readSizes = {1, 3, 7, 13, 15, 2, 29};
  OneFileSystem fs(std::move(file));
  std::vector<LogEvent> read;
  EXPECT_TRUE(ReadEventFile(fs, "SesLog.log", read));
  EXPECT_EQ(read, events);
}

TEST(EventFileRead, AReadFailureKeepsTheEventsReadBefore) {
  std::string contents;
  for (int i = 0; i < 5; ++i) contents += Bytes(Event(i, 101, i));
  auto file = std::make_unique<MemoryFile>(contents);
  // Offset 46 lies inside the fourth record, so three whole records come before the failure.
  file->failReadFrom = 3 * kLogEventSize + 4;
  OneFileSystem fs(std::move(file));
  std::vector<LogEvent> read;
  EXPECT_FALSE(ReadEventFile(fs, "SesLog.log", read));
  EXPECT_EQ(read, (std::vector<LogEvent>{Event(0, 101, 0), Event(1, 101, 1), Event(2, 101, 2)}));
}

TEST(EventAppender, AFailedWriteLeavesNoGapAndNoOverlap) {
  auto owned = std::make_unique<MemoryFile>(Bytes(Event(0, 13)) + "xyz");
  // The appender takes ownership of the file; this reference stays good as long as the appender
  // keeps it.
  MemoryFile& file = *owned;
  int writes = 0;
  // The whole block fails, then the record-by-record retry fails once, at the second record.
  file.failWriteAt = [&writes](std::uint64_t) { return ++writes == 1 || writes == 3; };
  // Starts at 14, over the xyz fragment. Write 1 is the block, 2 stores record 1, 3 fails for
  // record 2, and 4 puts record 3 at offset 28, where record 2 would have gone.
  EventAppender appender(std::move(owned), kLogEventSize);
  for (int i = 1; i <= 3; ++i) appender.Append(Event(i, 101, i));
  appender.Flush();
  // The failed block is not counted, just the record lost in the retry.
  EXPECT_EQ(appender.FailedWrites(), 1);
  ASSERT_EQ(appender.Commit(), FileError::None);
  EXPECT_EQ(file.contents, Bytes(Event(0, 13)) + Bytes(Event(1, 101, 1)) + Bytes(Event(3, 101, 3)));
}

TEST(EventAppender, StopsAtTheFailureLimit) {
  auto owned = std::make_unique<MemoryFile>();
  MemoryFile& file = *owned;
  file.failWriteAt = [](std::uint64_t) { return true; };
  EventAppender appender(std::move(owned), 0);
  appender.SetFailureLimit(2);
  for (int i = 0; i < 5; ++i) appender.Append(Event(i, 101, i));
  appender.Flush();
  // The limit ends the retry after two failed records, though five were queued.
  EXPECT_EQ(appender.FailedWrites(), 2);
  EXPECT_TRUE(appender.LimitReached());
  // Writes work again from here, so the empty file shows that Commit does not try the abandoned
  // records once more.
  file.failWriteAt = nullptr;
  ASSERT_EQ(appender.Commit(), FileError::None);
  EXPECT_TRUE(file.contents.empty());
}
