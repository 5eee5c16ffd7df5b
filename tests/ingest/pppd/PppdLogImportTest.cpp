// pppd's connections imported from syslog files: every format, the year of lines
// that carry none, rotation, truncation, a second copy, damaged files.
#include "ingest/pppd/PppdLogImport.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <utime.h>

#include <filesystem>

#include "ingest/ImportJournal.h"
#include "ingest/ImportRecovery.h"
#include "platform/linux/PosixSystemLogFiles.h"
#include "store/SessionTableBuilder.h"
#include "support/Gzip.h"
#include "support/ImportFixture.h"

namespace {

// The example connection, as the classic format writes it on 2024-11-10.
const std::string kConnection =
    "Nov 10 17:02:09 host pppd[485]: Connect: ppp0 <--> /dev/ttyUSB3\n"
    "Nov 10 17:02:10 host kernel: [ 12.5] PPP BSD Compression module registered\n"
    "Nov 10 17:02:12 host pppd[485]: local  IP address 10.64.64.64\n"
    "Nov 10 17:40:51 host pppd[485]: Connect time 38.7 minutes.\n"
    "Nov 10 17:40:51 host pppd[485]: Sent 123456 bytes, received 7890123 bytes.\n"
    "Nov 10 17:40:51 host pppd[485]: Connection terminated.\n";
// Built from kConnection by hand: the start is the stamp of its Connect line, the end that of
// "Connection terminated.", then bytes sent/received from the Sent line. A connection still open
// shows nothing after the "..".
const char* const kShown = "2024-11-10 17:02:09..2024-11-10 17:40:51 123456/7890123";

// A classic line of pppd at day and time ("Nov 11 09:00:00") with its pid.
std::string Line(const std::string& when, int pid, const std::string& message) {
  // The stamp is taken as it stands, so the caller pads a one-digit day to two columns as classic
  // syslog does, "Jan  1 00:10:00".
  return when + " host pppd[" + std::to_string(pid) + "]: " + message + "\n";
}

// A whole connection of the classic format.
std::string Connection(const std::string& day, const std::string& from, const std::string& to, int pid, int sent) {
  // Three pppd lines with a cron line between them, which the import has to skip. The tests expect
  // four events from it: one for Connect, two for the Sent line and one for the end. Stamps, pids
  // and one-digit byte counts have fixed widths, so two such connections are often equally long.
  return Line(day + " " + from, pid, "Connect: ppp0 <--> /dev/ttyS0") + day + " " + from +
         " host cron[9]: (root) CMD\n" +
         Line(day + " " + to, pid, "Sent " + std::to_string(sent) + " bytes, received 1 bytes.") +
         Line(day + " " + to, pid, "Connection terminated.");
}

// Classic lines carry no year, so the import takes it from the file's modification time; a test
// that checks years must set that after its last write, since writing moves it to the present. A
// failed assertion here leaves only this helper, not the calling test.
void SetModified(const std::string& path, int year, int month, int day) {
  // Noon local time keeps the date clear of midnight, and tm_isdst -1 lets mktime find out whether
  // summer time applies.
  std::tm tm{};
  tm.tm_year = year - 1900;
  tm.tm_mon = month - 1;
  tm.tm_mday = day;
  tm.tm_hour = 12;
  tm.tm_isdst = -1;
  const utimbuf times{std::mktime(&tm), std::mktime(&tm)};
  ASSERT_EQ(::utime(path.c_str(), &times), 0);
}

// Rewrites the file as its old bytes followed by the text, so everything an earlier import has
// read stays in its place. The modification time becomes the present.
void Append(const std::string& path, const std::string& text) { WriteFile(path, ReadFile(path) + text); }

// Each test works in its own f.dir, and what one Import() hands to the next lies there on disk:
// the session log and the import journal with its cursor. Tests therefore imitate the logger and
// logrotate by changing files between two calls.
class PppdLogImport : public ::testing::Test {
 protected:
  std::string Log() const { return f.dir / "syslog"; }
  // The rotated copies are looked up anew on each call, so files renamed or compressed since the
  // last import are found under their new names. Tests that need a fixed or odd list call
  // ImportPppdLogFiles themselves.
  ImportResult Import() { return ImportPppdLogFiles(f.fs, f.system, logs, RotatedLogFiles(f.fs, logs, Log())); }
  std::vector<std::string> Shown() { return f.Shown(); }
  ImportFixture f;
  PosixSystemLogFiles logs;
};

struct Format {
  // Becomes the last part of the test's name, so it must be unique and hold only letters, digits
  // and underscores.
  const char* name;
  std::string text;
};

// GoogleTest finds this by its name and prints the parameter with it; otherwise a failure would
// show the raw bytes of the struct.
void PrintTo(const Format& f, std::ostream* os) { *os << f.name; }

// Stamps with a zone are shown in local time: here one hour east of UTC.
class PppdLogFormats : public PppdLogImport, public ::testing::WithParamInterface<Format> {
 protected:
  // POSIX counts zones westwards, so "XXX-1" is UTC+1. It must be set before the import turns
  // stamps into local time.
  void SetUp() override {
    ::setenv("TZ", "XXX-1", 1);
    ::tzset();
  }
  // The zone belongs to the whole process and would otherwise reach the tests that run after
  // these.
  void TearDown() override {
    ::unsetenv("TZ");
    ::tzset();
  }
};

// Every format must give the same session. In Rfc5424, 11:02:09.003-05:00 is 16:02:09 UTC and so
// 17:02:09 here; in ShortIso, 18:40:51+0200 is 16:40:51 UTC and so 17:40:51. Fractions of a second
// are dropped. The notpppd line at 17:30:00 carries the same pid and must not end the connection.
TEST_P(PppdLogFormats, GiveTheConnection) {
  WriteFile(Log(), GetParam().text);
  // Ten days after the lines, which puts the classic "Nov 10" in 2024; the formats that write a
  // year do not depend on it.
  SetModified(Log(), 2024, 11, 20);
  const ImportResult r = Import();
  EXPECT_TRUE(r.ok);
  EXPECT_EQ(r.events, 4u);
  EXPECT_EQ(Shown(), std::vector<std::string>{kShown});
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Syslog, PppdLogFormats, ::testing::Values(
    Format{"Classic", kConnection},
    Format{"ClassicCrLfAndOtherPrograms",
           "Nov 10 17:00:00 host NetworkManager[612]: <info>  [1731254400.1] manager: startup complete\r\n"
           "Nov 10 17:02:09 host pppd[485]: Connect: ppp0 <--> /dev/ttyUSB3\r\n"
           "Nov 10 17:30:00 host notpppd[485]: Connection terminated.\r\n"
           "Nov 10 17:40:51 host pppd[485]: Connect time 38.7 minutes.\r\n"
           "Nov 10 17:40:51 host pppd[485]: Sent 123456 bytes, received 7890123 bytes.\r\n"
           "Nov 10 17:40:51 host pppd[485]: Connection terminated.\r\n"},
    Format{"Iso8601",
           "2024-11-10T17:02:09.123456+01:00 host pppd[485]: Connect: ppp0 <--> /dev/ttyUSB3\n"
           "2024-11-10T17:02:10.000001+01:00 host kernel: PPP generic driver version 2.4.2\n"
           "2024-11-10T17:40:51.5+01:00 host pppd[485]: Connect time 38.7 minutes.\n"
           "2024-11-10T17:40:51.5+01:00 host pppd[485]: Sent 123456 bytes, received 7890123 bytes.\n"
           "2024-11-10T16:40:51.6Z host pppd[485]: Connection terminated.\n"},
    Format{"Rfc5424",
           "<30>1 2024-11-10T11:02:09.003-05:00 host pppd 485 - - Connect: ppp0 <--> /dev/ttyUSB3\n"
           "<30>1 2024-11-10T11:40:51.003-05:00 host pppd 485 - [meta sequenceId=\"7\"] Connect time 38.7 minutes.\n"
           "<30>1 2024-11-10T11:40:51.003-05:00 host pppd 485 - - Sent 123456 bytes, received 7890123 bytes.\n"
           "<30>1 2024-11-10T11:40:51.004-05:00 host pppd 485 - - Connection terminated.\n"},
    Format{"BusyBoxFacility",
           "Nov 10 17:02:09 router daemon.notice pppd[485]: Connect: ppp0 <--> /dev/ttyUSB3\n"
           "Nov 10 17:40:51 router daemon.info pppd[485]: Connect time 38.7 minutes.\n"
           "Nov 10 17:40:51 router daemon.info pppd[485]: Sent 123456 bytes, received 7890123 bytes.\n"
           "Nov 10 17:40:51 router daemon.notice pppd[485]: Connection terminated.\n"},
    Format{"ShortIso",
           "2024-11-10T16:02:09+0000 host pppd[485]: Connect: ppp0 <--> /dev/ttyUSB3\n"
           "2024-11-10T18:40:51+0200 host pppd[485]: Connect time 38.7 minutes.\n"
           "2024-11-10T17:40:51+0100 host pppd[485]: Sent 123456 bytes, received 7890123 bytes.\n"
           "2024-11-10T11:40:51-0500 host pppd[485]: Connection terminated.\n"},
    Format{"OpenWrt",
           "Sun Nov 10 17:02:09 2024 daemon.notice pppd[485]: Connect: ppp0 <--> pppoe-wan\n"
           "Sun Nov 10 17:02:10 2024 daemon.info dnsmasq[1]: read /etc/hosts - 4 names\n"
           "Sun Nov 10 17:40:51 2024 daemon.info pppd[485]: Connect time 38.7 minutes.\n"
           "Sun Nov 10 17:40:51 2024 daemon.info pppd[485]: Sent 123456 bytes, received 7890123 bytes.\n"
           "Sun Nov 10 17:40:51 2024 daemon.notice pppd[485]: Connection terminated.\n"}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST_F(PppdLogImport, ImportingAnUnchangedLogAgainStoresAndWritesNothing) {
  // The modification time is left at the present, since only counts and file contents are compared
  // here, never a year.
  WriteFile(Log(), kConnection);
  ASSERT_EQ(Import().events, 4u);
  const std::string log = ReadFile(f.SessionLog()), journal = ReadFile(f.dir / kImportJournalName);
  // Comparing contents alone would miss a journal rewritten with the same bytes; its time shows
  // that it was not written at all.
  const auto before = std::filesystem::last_write_time(f.dir / kImportJournalName);
  const ImportResult again = Import();
  EXPECT_TRUE(again.ok);
  EXPECT_EQ(again.events, 0u);
  EXPECT_EQ(ReadFile(f.SessionLog()), log);
  EXPECT_EQ(ReadFile(f.dir / kImportJournalName), journal);
  EXPECT_EQ(std::filesystem::last_write_time(f.dir / kImportJournalName), before);
}

TEST_F(PppdLogImport, AnOpenConnectionIsShownOpenAndEndsLater) {
  // The first line stamped 17:40:51 is "Connect time", so the cut keeps the Connect line, the
  // kernel line and the local address.
  const auto cut = kConnection.find("Nov 10 17:40:51");
  // The unfinished line has no newline and says 17:40:50, where the complete log later says
  // 17:40:51. Were it taken as read, the cursor would no longer match the file at the second
  // import.
  WriteFile(Log(), kConnection.substr(0, cut) + "Nov 10 17:40:50 host pppd[485]: Conn");  // a line still being written
  SetModified(Log(), 2024, 11, 10);
  // Only the Connect line counts so far; the Sent line and the end bring the other three events.
  EXPECT_EQ(Import().events, 1u);
  EXPECT_EQ(Shown(), std::vector<std::string>{"2024-11-10 17:02:09.."});
  WriteFile(Log(), kConnection);
  SetModified(Log(), 2024, 11, 10);
  EXPECT_EQ(Import().events, 3u);
  EXPECT_EQ(Shown(), std::vector<std::string>{kShown});
}

TEST_F(PppdLogImport, RotationNeitherLosesNorDoublesALine) {
  WriteFile(Log(), Connection("Nov 11", "08:00:00", "08:10:00", 100, 1));
  SetModified(Log(), 2024, 11, 11);
  EXPECT_EQ(Import().events, 4u);
  // Renamed; the logger still appends to it before it opens the new file.
  std::filesystem::rename(Log(), Log() + ".1");
  // These lines come after the cursor but in a file that now has another name, so the import must
  // find its place again in ".1" before it goes on to the new file.
  Append(Log() + ".1", Connection("Nov 11", "09:00:00", "09:10:00", 101, 2));
  WriteFile(Log(), Connection("Nov 11", "10:00:00", "10:10:00", 102, 3));
  SetModified(Log() + ".1", 2024, 11, 11);
  SetModified(Log(), 2024, 11, 11);
  // Connections 101 and 102, four events each; 100 was stored by the first import.
  EXPECT_EQ(Import().events, 8u);
  // Rotated again and the old copy compressed.
  WriteFile(Log() + ".2.gz", Gzip(ReadFile(Log() + ".1")));
  std::filesystem::remove(Log() + ".1");
  std::filesystem::rename(Log(), Log() + ".1");
  Append(Log() + ".1", Connection("Nov 11", "11:00:00", "11:10:00", 103, 4));
  WriteFile(Log(), Connection("Nov 11", "12:00:00", "12:10:00", 104, 5));
  // Each file was written or appended to since, so all three get their date back, or the years
  // would be counted from today.
  for (const char* name : {".2.gz", ".1", ""}) SetModified(Log() + name, 2024, 11, 11);
  // Connections 103 and 104 only. The compressed copy holds 100 and 101 again, both stored
  // already, and the cursor's file has moved from the live name to ".1".
  EXPECT_EQ(Import().events, 8u);
  EXPECT_EQ(Import().events, 0u);
  EXPECT_EQ(Shown(), (std::vector<std::string>{
                         "2024-11-11 08:00:00..2024-11-11 08:10:00 1/1", "2024-11-11 09:00:00..2024-11-11 09:10:00 2/1",
                         "2024-11-11 10:00:00..2024-11-11 10:10:00 3/1", "2024-11-11 11:00:00..2024-11-11 11:10:00 4/1",
                         "2024-11-11 12:00:00..2024-11-11 12:10:00 5/1"}));
}

TEST_F(PppdLogImport, CopiedAndTruncatedLogIsNotDoubled) {
  WriteFile(Log(), Connection("Nov 11", "08:00:00", "08:10:00", 100, 1));
  SetModified(Log(), 2024, 11, 11);
  EXPECT_EQ(Import().events, 4u);
  std::filesystem::copy_file(Log(), Log() + ".1");
  // The new text is exactly as long as the old one, so the file's size cannot show that the log
  // was emptied in between.
  WriteFile(Log(), Connection("Nov 11", "09:00:00", "09:10:00", 101, 2));  // truncated in place, then written
  SetModified(Log() + ".1", 2024, 11, 11);
  SetModified(Log(), 2024, 11, 11);
  // Four and not eight: the lines of connection 100 now stand in ".1" and were counted before.
  EXPECT_EQ(Import().events, 4u);
  EXPECT_EQ(Shown(), (std::vector<std::string>{"2024-11-11 08:00:00..2024-11-11 08:10:00 1/1",
                                               "2024-11-11 09:00:00..2024-11-11 09:10:00 2/1"}));
}

TEST_F(PppdLogImport, ReplacedLogIsReadFromItsStartWithoutDoubling) {
  WriteFile(Log(), Connection("Nov 11", "08:00:00", "08:10:00", 100, 1));
  SetModified(Log(), 2024, 11, 11);
  EXPECT_EQ(Import().events, 4u);
  // A new file with other bytes before the old lines: the cursor's place is nowhere.
  std::filesystem::remove(Log());
  // The added first line moves the old ones 38 bytes on, so neither the cursor's offset nor the
  // bytes before it fit any more. The old connection must be recognised by its lines, and only 101
  // is new.
  WriteFile(Log(), "Nov 11 07:59:00 host syslogd: restart\n" + Connection("Nov 11", "08:00:00", "08:10:00", 100, 1) +
                       Connection("Nov 11", "09:00:00", "09:10:00", 101, 2));
  SetModified(Log(), 2024, 11, 11);
  EXPECT_EQ(Import().events, 4u);
  EXPECT_EQ(Shown(), (std::vector<std::string>{"2024-11-11 08:00:00..2024-11-11 08:10:00 1/1",
                                               "2024-11-11 09:00:00..2024-11-11 09:10:00 2/1"}));
}

TEST_F(PppdLogImport, ASecondCopyChangesNothing) {
  WriteFile(Log(), kConnection);
  FileError error = FileError::None;
  // Holding the session log's lock plays the other running copy.
  auto lock = LockSessionLog(f.fs, f.dir.path(), false, error);
  ASSERT_TRUE(lock);
  const ImportResult r = Import();
  // Finding the lock taken is no failure: the import ends with nothing read and no file made, so
  // nothing is marked as done that was not stored.
  EXPECT_TRUE(r.ok);
  EXPECT_EQ(r.events, 0u);
  EXPECT_FALSE(FileExists(f.SessionLog()));
  EXPECT_FALSE(FileExists(f.dir / kImportJournalName));
  // With the lock free the same lines give all four events, which shows that the refused import
  // skipped none for good.
  lock.reset();
  EXPECT_EQ(Import().events, 4u);
}

TEST_F(PppdLogImport, YearsAreCountedBackFromTheFilesLastChangeOverYearEnds) {
  WriteFile(Log(), Connection("Dec 30", "23:00:00", "23:10:00", 100, 1) +
                       Line("Dec 31 23:50:00", 101, "Connect: ppp0 <--> /dev/ttyS0") +
                       Line("Jan  1 00:10:00", 101, "Connection terminated.") + Line("Jan  1 00:10:01", 101, "Exit.") +
                       Connection("Feb  3", "10:00:00", "10:05:00", 102, 2));
  // Counting back from February 2025, "Feb  3" and "Jan  1" fall in 2025, and the step back to
  // "Dec 31" goes into 2024.
  SetModified(Log(), 2025, 2, 3);
  // Four events for each whole connection and two for 101, which has no Sent line and is shown as
  // 0/0; "Exit." adds none.
  EXPECT_EQ(Import().events, 10u);
  EXPECT_EQ(Shown(), (std::vector<std::string>{"2024-12-30 23:00:00..2024-12-30 23:10:00 1/1",
                                               "2024-12-31 23:50:00..2025-01-01 00:10:00 0/0",
                                               "2025-02-03 10:00:00..2025-02-03 10:05:00 2/1"}));
}

TEST_F(PppdLogImport, LinesAfterTheCursorGoOnInItsYear) {
  WriteFile(Log(), Connection("Dec 31", "10:00:00", "10:10:00", 100, 1));
  SetModified(Log(), 2024, 12, 31);
  EXPECT_EQ(Import().events, 4u);
  // Within one year January would lie before the December cursor, so the year has to step on to
  // 2025.
  Append(Log(), Connection("Jan  2", "10:00:00", "10:10:00", 101, 2));
  SetModified(Log(), 2025, 1, 2);
  EXPECT_EQ(Import().events, 4u);
  EXPECT_EQ(Shown(), (std::vector<std::string>{"2024-12-31 10:00:00..2024-12-31 10:10:00 1/1",
                                               "2025-01-02 10:00:00..2025-01-02 10:10:00 2/1"}));
}

TEST_F(PppdLogImport, DamagedLinesArePassedOver) {
  // Cut before the device, this Connect line must not open a connection for pid 100.
  std::string junk = "Nov 11 07:00:00 host pppd[100]: Connect: ppp0 <-";  // cut in the middle
  junk += "\n";
  // 7919 is odd, so the product runs through all 256 byte values again and again, with NUL and
  // newline among them.
  for (int i = 0; i < 3000; ++i) junk += static_cast<char>((i * 7919) % 256);
  // A pppd message at the end of a line of over 1 MiB, with no stamp in front.
  junk += "\n" + std::string(std::size_t{1} << 20, 'x') + " pppd[5]: Connection terminated.\n";
  junk += std::string(3u << 20, 'y');  // a line without an end, longer than any kept
  // After the overlong line reading must find the next line start. This line is whole, but pid 100
  // has no open connection to take the bytes, so only connection 101 is shown.
  junk += "\nNov 11 07:30:00 host pppd[100]: Sent 7 bytes, received 8 bytes.\n";
  WriteFile(Log(), junk + Connection("Nov 11", "08:00:00", "08:10:00", 101, 1));
  SetModified(Log(), 2024, 11, 11);
  EXPECT_TRUE(Import().ok);
  EXPECT_EQ(Shown(), std::vector<std::string>{"2024-11-11 08:00:00..2024-11-11 08:10:00 1/1"});
}

TEST_F(PppdLogImport, TruncatedGzipGivesWhatCameBefore) {
  std::string text;
  // Hour 7, for example, gives pid 107 from 07:00:00 to 07:10:00 with 8 bytes sent, so each
  // session shows which one it is.
  for (int h = 0; h < 20; ++h) {
    const std::string hh = (h < 10 ? "0" : "") + std::to_string(h);
    text += Connection("Nov 11", hh + ":00:00", hh + ":10:00", 100 + h, h + 1);
    // The noise lengthens the compressed stream, so that half of it still unpacks to whole
    // connections.
    for (int i = 0; i < 200; ++i) text += "Nov 11 " + hh + ":20:00 host kernel: noise " + std::to_string(i * h) + "\n";
  }
  const std::string gz = Gzip(text);
  // Half the stream also lacks the checksum and length that end a gzip file, so it cannot be
  // checked as a whole; what unpacks before the cut must still count.
  WriteFile(Log() + ".1.gz", gz.substr(0, gz.size() / 2));
  SetModified(Log() + ".1.gz", 2024, 11, 11);
  WriteFile(Log(), Connection("Nov 11", "21:00:00", "21:10:00", 200, 99));
  SetModified(Log(), 2024, 11, 11);
  EXPECT_TRUE(Import().ok);
  const auto shown = Shown();
  // How far the half reaches depends on the compression, so only bounds are checked: at least one
  // connection from the copy beside the live one, and fewer than the full 20 + 1. The first and
  // last must be right.
  ASSERT_GE(shown.size(), 2u);
  EXPECT_LT(shown.size(), 21u);
  EXPECT_EQ(shown.front(), "2024-11-11 00:00:00..2024-11-11 00:10:00 1/1");
  EXPECT_EQ(shown.back(), "2024-11-11 21:00:00..2024-11-11 21:10:00 99/1");
}

TEST_F(PppdLogImport, AMissingLogIsReportedAndTouchesNothing) {
  // The path is given directly, so that the missing file itself reaches the import and not a
  // listing of what exists.
  const ImportResult r = ImportPppdLogFiles(f.fs, f.system, logs, {Log()});
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.sourceError, FileError::NotFound);
  EXPECT_FALSE(FileExists(f.SessionLog()));
  // A folder under the log's name must fail as well; which error it gives is left open.
  std::filesystem::create_directory(Log());  // no file at all
  EXPECT_FALSE(ImportPppdLogFiles(f.fs, f.system, logs, {Log()}).ok);
}

// A FIFO (or a device) named as the log is refused at once: its open must not wait
// for a writer that never comes, neither in the import nor in the first start's search.
TEST_F(PppdLogImport, AFifoIsRefusedWithoutWaiting) {
  // Opening a FIFO for reading normally blocks until someone writes, so a wrong open shows as a
  // hanging test.
  ASSERT_EQ(::mkfifo(Log().c_str(), 0600), 0);
  FileError error = FileError::None;
  EXPECT_EQ(logs.Open(Log(), error), nullptr);
  EXPECT_EQ(error, FileError::Other);
  WriteFile(Log() + ".1", Connection("Nov 11", "08:00:00", "08:10:00", 100, 1));
  SetModified(Log() + ".1", 2024, 11, 20);
  const ImportResult r = Import();
  // One readable file is enough for success; the refused one is only named, as "path: reason".
  // With no readable file at all, as for a missing log, ok is false.
  EXPECT_TRUE(r.ok);
  EXPECT_EQ(r.unreadableParts, std::vector<std::string>{Log() + ": cannot be read"});
  EXPECT_EQ(Shown(), std::vector<std::string>{"2024-11-11 08:00:00..2024-11-11 08:10:00 1/1"});
}

// Files named newest first (or dateext names that sort wrongly) are read in the order
// of their lines: the cursor must end in the live file, or its new lines are never read.
TEST_F(PppdLogImport, FilesAreReadInTheOrderOfTheirLines) {
  WriteFile(Log() + ".1", Connection("Nov 10", "08:00:00", "08:10:00", 100, 1));
  WriteFile(Log(), Connection("Nov 11", "09:00:00", "09:10:00", 101, 2));
  SetModified(Log() + ".1", 2024, 11, 10);
  SetModified(Log(), 2024, 11, 11);
  // Given by hand because RotatedLogFiles would already put the older file first.
  const std::vector<std::string> newestFirst = {Log(), Log() + ".1"};
  EXPECT_EQ(ImportPppdLogFiles(f.fs, f.system, logs, newestFirst).events, 8u);
  Append(Log(), Connection("Nov 12", "10:00:00", "10:10:00", 102, 3));
  SetModified(Log(), 2024, 11, 12);
  // Only connection 102 is new. A cursor left in ".1" by the first import would miss these lines
  // in the live file.
  EXPECT_EQ(ImportPppdLogFiles(f.fs, f.system, logs, newestFirst).events, 4u);
  EXPECT_EQ(Shown(), (std::vector<std::string>{"2024-11-10 08:00:00..2024-11-10 08:10:00 1/1",
                                               "2024-11-11 09:00:00..2024-11-11 09:10:00 2/1",
                                               "2024-11-12 10:00:00..2024-11-12 10:10:00 3/1"}));
}

TEST_F(PppdLogImport, AFileThatDisappearsMeanwhileIsReadOrLeftForLater) {
  WriteFile(Log() + ".1", Connection("Nov 11", "08:00:00", "08:10:00", 100, 1));
  WriteFile(Log(), Connection("Nov 11", "09:00:00", "09:10:00", 101, 2));
  // Listed before the removal, so the import is handed a name that no longer exists; it must go on
  // with the files that remain.
  const auto files = RotatedLogFiles(f.fs, logs, Log());
  std::filesystem::remove(Log() + ".1");  // gone between the listing and the reading
  const ImportResult r = ImportPppdLogFiles(f.fs, f.system, logs, files);
  EXPECT_TRUE(r.ok);
  // Only the live log's connection is left. The count is enough here, so no modification times are
  // set.
  EXPECT_EQ(Shown().size(), 1u);
}

TEST(RotatedLogFiles, OldestFirst) {
  TempDir dir;
  PosixFileSystem fs;
  PosixSystemLogFiles logs;
  // The files are empty, so the order can come from the names alone. "syslog.4.gz" is absent and
  // ends the series: "syslog.5.gz" behind the gap is not taken.
  for (const char* name : {"syslog", "syslog.1", "syslog.2.gz", "syslog.3.gz", "syslog.5.gz", "other"})
    WriteFile(dir / name, "");
  EXPECT_EQ(RotatedLogFiles(fs, logs, dir / "syslog"),
            (std::vector<std::string>{dir / "syslog.3.gz", dir / "syslog.2.gz", dir / "syslog.1", dir / "syslog"}));
}

TEST(RotatedLogFiles, FindsDateextCopies) {
  TempDir dir;
  PosixFileSystem fs;
  PosixSystemLogFiles logs;
  // A copy needs at least eight digits after the dash, so "-old", "-2024" and ".bak" are left out,
  // as is another log's copy. The digits sort as text, not as numbers: 2024111712 comes before
  // 20241118, though it is the larger number. The live log comes last.
  for (const char* name :
       {"messages", "messages-20241110.gz", "messages-20241103", "messages-2024111712",
        "messages-20241118-1731900000.gz", "messages-old", "messages-2024", "messages.bak", "syslog-20241110"})
    WriteFile(dir / name, "");
  EXPECT_EQ(
      RotatedLogFiles(fs, logs, dir / "messages"),
      (std::vector<std::string>{dir / "messages-20241103", dir / "messages-20241110.gz", dir / "messages-2024111712",
                                dir / "messages-20241118-1731900000.gz", dir / "messages"}));
}

}  // namespace
