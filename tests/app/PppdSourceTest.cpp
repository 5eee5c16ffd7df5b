// The main window's model with pppd as the source of its connections.
#include <gtest/gtest.h>

#include "ModelFixture.h"
#include "app/core/Messages.h"
#include "ingest/ConnectionSourceSettings.h"
#include "ingest/SourceErrorText.h"
#include "ingest/pppd/PppdLogFilesSource.h"
#include "ingest/pppd/PppdSourceTexts.h"
#include "platform/SettingsKeys.h"
#include "platform/linux/PosixSystemLogFiles.h"

namespace {

// Builds the log lines of one connection. The two pppd times carry the fraction .5, and a kernel
// line at .6 falls between them, so a reader has to pick pppd's lines out by program and pid. Both
// ends use the same day, so a connection built here cannot cross midnight.
std::string Connection(const std::string& day, const std::string& from, const std::string& to, int pid) {
  const auto line = [&](const std::string& time, const std::string& message) {
    return day + "T" + time + ".5+00:00 host pppd[" + std::to_string(pid) + "]: " + message + "\n";
  };
  return line(from, "Connect: ppp0 <--> /dev/ttyUSB0") + day + "T" + from + ".6+00:00 host kernel: noise\n" +
         line(to, "Sent 1234 bytes, received 5678 bytes.") + line(to, "Connection terminated.");
}

// A log that exists but may not be read, as for a user outside the group adm.
class DeniedLogFiles final : public SystemLogFiles {
 public:
  // The path is ignored, so rotated copies are refused just like the live log.
  std::unique_ptr<SystemLogFile> Open(const std::string&, FileError& error) override {
    error = FileError::AccessDenied;
    return nullptr;
  }
};

// The live log unreadable, its rotated copies readable, as when a log's mode was
// changed after the rotation.
class LiveLogDenied final : public SystemLogFiles {
 public:
  explicit LiveLogDenied(std::string live) : live_(std::move(live)) {}
  std::unique_ptr<SystemLogFile> Open(const std::string& path, FileError& error) override {
    // Only the exact live path is refused. A rotated name such as the live path plus ".1" differs
    // from it and is opened from the real disk.
    if (path != live_) return files_.Open(path, error);
    error = FileError::AccessDenied;
    return nullptr;
  }

 private:
  std::string live_;
  PosixSystemLogFiles files_;
};

// The tests put the log and the chosen source in place before Start(), because Start() already
// does the first import.
struct PppdSource : ModelFixture {
  std::string Log() const { return files.dir / "syslog"; }
  // A failed ASSERT leaves only this helper, not the test that called it.
  void UseLogFile() { ASSERT_TRUE(SaveConnectionSource(settings, {kPppdLogFilesSourceKey, Log(), true})); }
  // Compares whole texts, so "Partly Readable" does not count as "Log Readable".
  bool Shows(const std::string& text) const {
    for (const std::string& t : enable.Texts())
      if (t == text) return true;
    return false;
  }
};

TEST_F(PppdSource, UpdateLogImportsFromTheChosenLog) {
  WriteFile(Log(), Connection("2024-11-10", "17:02:09", "17:40:51", 485));
  UseLogFile();
  Start();
  EXPECT_EQ(GridRow(1).at(0), "2024-11-10 17:02:09");
  EXPECT_EQ(GridRow(1).at(2), "1234");
  // The old lines stay in front of the new ones, as in a log that grows. A connection imported
  // twice would make the table larger than 2.
  WriteFile(Log(), ReadFile(Log()) + Connection("2024-11-11", "09:00:00", "09:30:00", 486));
  model->UpdateLog();
  EXPECT_EQ(GridRow(2).at(0), "2024-11-11 09:00:00");
  EXPECT_EQ(GridRow(2).at(1), "0:30:00");
  model->UpdateLog();
  EXPECT_EQ(model->Table().size(), 2u);  // nothing stored twice
}

TEST_F(PppdSource, TheIndicatorSaysTheLogIsReadableAndTheLoggingCommandIsOff) {
  WriteFile(Log(), Connection("2024-11-10", "17:02:09", "17:40:51", 485));
  UseLogFile();
  Adapter("0000", "00");
  // Taken before Start(), so the comparison at the end covers the start as well as the command.
  const std::string registry = RegistryText();
  Start();
  EXPECT_TRUE(Shows("Log Readable"));
  EXPECT_FALSE(Shows("Logging Off"));
  EXPECT_EQ(view.loggingCommandEnabled, std::optional(false));
  EXPECT_EQ(view.loggingCommandReason, kLoggingNotForPppd);
  // Called although the command is disabled: it must neither show a message nor touch the
  // registry.
  model->LoggingCommand();
  EXPECT_TRUE(Messages().empty());
  EXPECT_EQ(RegistryText(), registry);
}

TEST_F(PppdSource, AnUnreadableLogIsToldOnceWithWhatToDoAndShownRed) {
  DeniedLogFiles denied;
  logFiles = &denied;
  UseLogFile();
  Start();
  model->UpdateLog();
  // Start() and UpdateLog() both meet the refusal, yet the whole list of messages must be this
  // single one.
  EXPECT_EQ(Messages(), std::vector<std::string>{kPermissionDeniedText});
  EXPECT_TRUE(Shows("Unreadable"));
}

TEST_F(PppdSource, AnUnreadablePartIsNamedOnceAndShownYellow) {
  WriteFile(Log(), Connection("2024-11-11", "09:00:00", "09:30:00", 486));
  WriteFile(Log() + ".1", Connection("2024-11-10", "17:02:09", "17:40:51", 485));
  LiveLogDenied denied(Log());
  logFiles = &denied;
  UseLogFile();
  Start();
  // The row comes from the rotated copy: an unreadable live log does not hold back the parts that
  // can be read.
  EXPECT_EQ(GridRow(1).at(0), "2024-11-10 17:02:09");
  model->UpdateLog();  // the same part again: not told again
  const auto messages = Messages();
  ASSERT_EQ(messages.size(), 1u);
  // The colon right after the path proves that the live log is named, since "syslog.1: " would not
  // match.
  EXPECT_NE(messages[0].find(Log() + ": "), std::string::npos) << messages[0];
  EXPECT_TRUE(Shows("Partly Readable"));
  EXPECT_EQ(enable.BackColor(), Color::Rgb(255, 255, 0));
  EXPECT_NE(model->statusBar.Text().find("partly readable"), std::string::npos) << model->statusBar.Text();
  EXPECT_NE(model->statusBar.Text().find(Log() + ": "), std::string::npos) << model->statusBar.Text();
}

TEST_F(PppdSource, ALogWithoutPppdSaysSo) {
  // The file can be read but holds only a cron line, so the indicator stays at "Log Readable" and
  // the status bar tells what is lacking.
  WriteFile(Log(), "Nov 10 17:02:09 host cron[9]: (root) CMD (true)\n");
  UseLogFile();
  Start();
  model->UpdateLog();
  EXPECT_EQ(model->statusBar.Text(), kNoPppdLinesText);
  EXPECT_TRUE(Shows("Log Readable"));
}

TEST_F(PppdSource, TheDriverLogKeepsTheLoggingCommand) {
  // No source is chosen in the settings here, so the adapter's driver log is the one in use.
  Adapter("0000", "01");
  Start();
  EXPECT_EQ(view.loggingCommandEnabled, std::optional(true));
  EXPECT_TRUE(Shows("Logging On"));
}

TEST_F(PppdSource, TheFirstStartChoosesALogWithPppdsLinesAndSaysSo) {
  WriteFile(Log(), Connection("2024-11-10", "17:02:09", "17:40:51", 485));
  // The first candidate is never written, so the choice has to pass over it to the second.
  pppdLogCandidates = {files.dir / "messages", Log()};
  Start();
  const ConnectionSourceSettings chosen = LoadConnectionSource(settings);
  EXPECT_EQ(chosen.key, kPppdLogFilesSourceKey);
  EXPECT_EQ(chosen.logFile, Log());
  const auto texts = StatusTexts();
  const std::string said = "Connections are read from pppd's log file " + Log() + ".";
  // Searched among all the status texts, since the start may write others after it.
  EXPECT_NE(std::find(texts.begin(), texts.end(), said), texts.end());
  EXPECT_EQ(GridRow(1).at(0), "2024-11-10 17:02:09");
}

TEST_F(PppdSource, TheFirstStartKeepsTheDriverLogWhereWindowsIsSetUp) {
  WriteFile(Log(), Connection("2024-11-10", "17:02:09", "17:40:51", 485));
  pppdLogCandidates = {Log()};
  // The adapter is what differs from the test above: the log with pppd's lines is offered here
  // too, but no choice is stored.
  Adapter("0000", "01");
  Start();
  EXPECT_FALSE(LoadConnectionSource(settings).chosen);
}

TEST_F(PppdSource, OnlyTheFirstStartChooses) {
  WriteFile(Log(), Connection("2024-11-10", "17:02:09", "17:40:51", 485));
  // Marks the first start as already done. No adapter is set up, so this mark alone has to prevent
  // the choice.
  settings.Write(kStateSection, kFirstStartKey, "True");
  pppdLogCandidates = {Log()};
  Start();
  EXPECT_FALSE(LoadConnectionSource(settings).chosen);
}

}  // namespace
