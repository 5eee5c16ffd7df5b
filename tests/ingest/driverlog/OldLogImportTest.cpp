/*
 * Drives ImportOldLog through the answers a user can give and the states a killed run can leave,
 * then checks the resulting files byte for byte. An import test places files in the fixture's
 * directory, scripts any message box answers, calls Run once and looks at the files and boxes that
 * result. The sample log and its expected events are shared, so a change to the sample must be
 * carried into kConverted and into the record count of the reader test. The last two tests call
 * the reader and the date parser directly.
 */
#include "ingest/driverlog/OldLogImport.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "app/core/StatusBar.h"
#include "ingest/ImportJournal.h"
#include "store/EventFile.h"
#include "support/ImportFixture.h"
#include "support/ScriptedBoxes.h"

namespace {

// Fields pair up as date and text, and a line break separates them just as a comma does: the third
// line ends with a date whose text stands on the next line. Six pairs become records. The pairs
// dated "not a date" and month 13 are dropped, and so is "dangling", which has no partner. The
// quoted comma belongs to its text.
const char* const kOldLog =
    "#1998-03-01 10:00:00#,\"IPCP : Layer started.\"\r\n"
    "#1998-03-01 10:00:05#,\"IPCP : IP address is c0a80102.\"\r\n"
    "#1998-03-01 10:30:00#,\"Bytes Received 640\",#1998-03-01 10:30:01#\r\n\"Bytes Transmitted 750\"\r\n"
    "not a date,\"Bytes Received 1\"\r\n"
    "#1998-03-01 10:30:02#,\"Remote access driver log closed.\"\r\n"
    "#1998-03-01 10:31:00#,\"Frames, with a comma 3\"\r\n"
    "#1998-13-01 10:00:00#,\"Bytes Received 2\"\r\n"
    "dangling";

LogEvent Event(int h, int m, int s, int code, int value = 0) {
  return LogEvent{*MakeDateTime(1998, 3, 1, h, m, s), static_cast<std::int16_t>(code), value};
}

// Five events come from the six records, because the "Frames" text has no event code. The address
// c0a80102 is expected as 80102, the decimal digits after its last letter.
const std::vector<LogEvent> kConverted = {Event(10, 0, 0, 13), Event(10, 0, 5, 203, 80102), Event(10, 30, 0, 101, 640),
                                          Event(10, 30, 1, 102, 750), Event(10, 30, 2, 2)};

struct OldLogFixture : ImportFixture {
  ScriptedBoxes boxes;
  StatusBar status;
  std::string Path(const char* name) const { return dir / name; }
  void Run() { ImportOldLog(fs, system, boxes, status); }
};

// Gives the exact bytes of a session log holding these events: fixed-size records back to back,
// with no header. That is why the tests can join two logs with a plain +.
std::string Encoded(const std::vector<LogEvent>& events) {
  std::string bytes(events.size() * kLogEventSize, '\0');
  for (std::size_t i = 0; i < events.size(); ++i)
    EncodeLogEvent(events[i], reinterpret_cast<unsigned char*>(bytes.data()) + i * kLogEventSize);
  return bytes;
}

}  // namespace

TEST(OldLogImport, NoOldLogAsksNothing) {
  OldLogFixture f;
  f.Run();
  EXPECT_TRUE(f.boxes.shown.empty());
  EXPECT_FALSE(FileExists(f.SessionLog()));
}

TEST(OldLogImport, YesConvertsInFrontOfTheCurrentEvents) {
  OldLogFixture f;
  WriteFile(f.Path(kOldLogName), kOldLog);
  const std::string current = Encoded({Event(20, 0, 0, 257), Event(21, 0, 0, 258)});
  WriteFile(f.SessionLog(), current);
  // A retired log from an earlier import is already there, so retiring this one has to replace it.
  WriteFile(f.Path(kRetiredLogName), "an earlier retired log");
  f.boxes.answers = {MessageAnswer::Yes};
  f.Run();
  // Converted events go first because they are older; the current bytes must follow unchanged.
  EXPECT_EQ(ReadFile(f.SessionLog()), Encoded(kConverted) + current);
  EXPECT_EQ(ReadFile(f.Path(kRetiredLogName)), kOldLog);
  EXPECT_FALSE(FileExists(f.Path(kOldLogName)));
  EXPECT_FALSE(FileExists(f.Path(kTempLogName)));
  EXPECT_FALSE(FileExists(f.Path(kOldLogJournalName)));
  ASSERT_EQ(f.boxes.shown.size(), 2u);
  EXPECT_EQ(f.boxes.shown[0].buttons, MessageButtons::YesNoCancel);
  EXPECT_EQ(f.boxes.shown[0].text,
            "An old log which is incompatible with this version of Dialtally has been found on your system.\r\n\r\n"
            "Do you want to convert the old log to the new format?");
  EXPECT_EQ(f.boxes.shown[1].text, "Old log imported successfully\r\n");
  EXPECT_EQ(f.status.Text(), "");
}

TEST(OldLogImport, YesWithoutSessionLogStoresExactlyTheConvertedEvents) {
  OldLogFixture f;
  WriteFile(f.Path(kOldLogName), kOldLog);
  f.boxes.answers = {MessageAnswer::Yes};
  f.Run();
  EXPECT_EQ(ReadFile(f.SessionLog()), Encoded(kConverted));
}

TEST(OldLogImport, NoThenCancelAsksAgainAndNoThenOkRetiresWithoutImporting) {
  OldLogFixture f;
  WriteFile(f.Path(kOldLogName), kOldLog);
  WriteFile(f.SessionLog(), Encoded({Event(20, 0, 0, 257)}));
  // Cancel in the confirmation box leads back to the first question, not out of the import. The
  // boxes are therefore question, confirmation, question, confirmation.
  f.boxes.answers = {MessageAnswer::No, MessageAnswer::Cancel, MessageAnswer::No, MessageAnswer::Ok};
  f.Run();
  ASSERT_EQ(f.boxes.shown.size(), 4u);
  EXPECT_EQ(f.boxes.shown[2].buttons, MessageButtons::YesNoCancel);
  EXPECT_EQ(f.boxes.shown[3].text, "This action will remove the old log from your system without importing it.");
  EXPECT_EQ(ReadFile(f.Path(kRetiredLogName)), kOldLog);
  EXPECT_EQ(ReadFile(f.SessionLog()), Encoded({Event(20, 0, 0, 257)}));
}

TEST(OldLogImport, CancelLeavesEverythingForTheNextStart) {
  OldLogFixture f;
  WriteFile(f.Path(kOldLogName), kOldLog);
  f.boxes.answers = {MessageAnswer::Cancel};
  f.Run();
  EXPECT_TRUE(FileExists(f.Path(kOldLogName)));
  EXPECT_FALSE(FileExists(f.SessionLog()));
}

TEST(OldLogImport, UnreadableOldLogReportsAndChangesNothing) {
  OldLogFixture f;
  std::filesystem::create_directory(f.Path(kOldLogName));  // there, but no file to read
  WriteFile(f.SessionLog(), Encoded({Event(20, 0, 0, 257)}));
  // One answer is enough for two boxes, since the second only reports the error.
  f.boxes.answers = {MessageAnswer::Yes};
  f.Run();
  ASSERT_EQ(f.boxes.shown.size(), 2u);
  EXPECT_EQ(f.boxes.shown[1].text, "Error occured while reading old log!\r\nOld log not imported.");
  EXPECT_EQ(f.boxes.shown[1].icon, MessageIcon::Exclamation);
  EXPECT_EQ(ReadFile(f.SessionLog()), Encoded({Event(20, 0, 0, 257)}));
}

TEST(OldLogImport, ConversionKilledAfterTheJournalIsFinishedAtTheNextStart) {
  OldLogFixture f;
  // The state right after the journal was written: both swaps still to do.
  WriteFile(f.Path(kOldLogName), kOldLog);
  // The temporary file already holds the complete new session log, so finishing means swapping it
  // in without converting again; "stale" must vanish.
  WriteFile(f.Path(kTempLogName), Encoded(kConverted));
  WriteFile(f.SessionLog(), "stale");
  WriteFile(f.Path(kOldLogJournalName), "DIALTALLY-OLDLOG 1\n");
  f.Run();
  EXPECT_TRUE(f.boxes.shown.empty());  // nothing is asked again
  EXPECT_EQ(ReadFile(f.SessionLog()), Encoded(kConverted));
  EXPECT_EQ(ReadFile(f.Path(kRetiredLogName)), kOldLog);
  EXPECT_FALSE(FileExists(f.Path(kOldLogJournalName)));
}

TEST(OldLogImport, InterruptedDriverLogImportIsUndoneBeforeTheSwap) {
  OldLogFixture f;
  // A killed import of the driver's log left two events behind its journalled length.
  const std::string before = Encoded({Event(20, 0, 0, 257)});
  WriteFile(f.SessionLog(), before + Encoded({Event(21, 0, 0, 258), Event(22, 0, 0, 258)}));
  // The journal records a length of one event, so the two events behind it must be cut off before
  // the old log is put in front. Otherwise they would survive in the merged file.
  WriteFile(f.Path(kImportJournalName), ImportJournal::Serialize({ImportJournal::State::Pending, before.size()}));
  WriteFile(f.Path(kOldLogName), kOldLog);
  f.boxes.answers = {MessageAnswer::Yes};
  f.Run();
  EXPECT_EQ(ReadFile(f.SessionLog()), Encoded(kConverted) + before);
}

TEST(ReadOldLog, ProgressAfterEveryRecordOfASmallFile) {
  ImportFixture f;
  WriteFile(f.dir / "old.log", kOldLog);  // under 400 bytes: the step is 0
  ASSERT_LT(std::string(kOldLog).size(), 400u);
  StatusBar status;
  std::vector<OldLogRecord> records;
  ASSERT_TRUE(ReadOldLog(f.fs, f.dir / "old.log", records, status));
  EXPECT_EQ(records.size(), 6u);
  // The sample is 381 bytes, so the maximum is 381 / 40 = 9 and six records bring the value to 6.
  EXPECT_EQ(status.Max(), static_cast<std::int32_t>(std::string(kOldLog).size() / 40));
  EXPECT_EQ(status.Value(), std::min<std::int32_t>(6, status.Max()));
  EXPECT_EQ(records[5].second, "Frames, with a comma 3");
}

TEST(ParseOldLogDate, Forms) {
  EXPECT_EQ(ParseOldLogDate("#1998-03-01 10:00:05#"), MakeDateTime(1998, 3, 1, 10, 0, 5));
  EXPECT_EQ(ParseOldLogDate("1998-03-01 10:00:05"), MakeDateTime(1998, 3, 1, 10, 0, 5));
  EXPECT_EQ(ParseOldLogDate("#1998-03-01#"), MakeDateTime(1998, 3, 1, 0, 0, 0));
  // Rejected are empty text, bare marks, a time without seconds, a day the month lacks and
  // trailing characters.
  for (const char* bad : {"", "#", "##", "#1998-03-01 10:00#", "#1998-02-30#", "1998-03-01x", "Bytes Received 1"})
    EXPECT_FALSE(ParseOldLogDate(bad)) << bad;
}
