// Kills real converting processes at many instants: after the next run the session
// log holds the old events once, in front of the current ones, and nothing is lost.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <random>

#include "support/KillWindow.h"
#include "support/Process.h"
#include "support/TempDir.h"

namespace {

// An old log of about 3 MB: connections in the first dialect's wording.
std::string OldLogText() {
  std::string text;
  const char* const messages[] = {"\"IPCP : Layer started.\"", "\"Bytes Received 64000\"", "\"Bytes Transmitted 9000\"",
                                  "\"Remote access driver log closed.\""};
  char line[96];
  for (int i = 0; i < 60000; ++i) {
    const int day = 1 + i / 2000, minute = i % 2000 / 4 % 60, hour = i % 2000 / 240;
    std::snprintf(line, sizeof line, "#1997-%02d-%02d %02d:%02d:%02d#,%s\r\n", 1 + day / 28, 1 + day % 28, hour, minute,
                  i % 4, messages[i % 4]);
    text += line;
  }
  return text;
}

std::string DataDir(const TempDir& dir, const std::string& name, const std::string& oldLog,
                    const std::string& session) {
  std::string data = dir / name;
  std::filesystem::create_directories(data);
  WriteFile(data + "/Tallex.log", oldLog);
  WriteFile(data + "/SesLog.log", session);
  return data;
}

int Convert(const std::string& data) {
  return RunProcess({DIALTALLY_REPORT, "--data", data, "--settings", data + "/t.ini", "convert-old-log"}).status;
}

}  // namespace

TEST(OldLogCrash, KilledAtAnyInstantTheNextRunConvertsOnce) {
  TempDir dir;
  const std::string oldLog = OldLogText();
  const std::string session(14 * 1000, '\x01');  // records of no date-time: kept as they are, skipped when read
  const std::string reference = DataDir(dir, "reference", oldLog, session);
  const auto started = std::chrono::steady_clock::now();
  ASSERT_EQ(Convert(reference), 0);
  const auto took = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - started);
  const std::string expected = ReadFile(reference + "/SesLog.log");
  ASSERT_EQ(expected.size(), 60000 * 14 + session.size());
  ASSERT_EQ(expected.substr(expected.size() - session.size()), session);

  KillWindow window(took, 4242);
  // Only a kill that left the converted log or the swap's journal behind was inside
  // a conversion; rounds go on until enough were.
  for (int round = 0; round < 30 || (window.inside < 10 && round < 120); ++round) {
    const std::string data = DataDir(dir, "run" + std::to_string(round), oldLog, session);
    window.Kill(
        {DIALTALLY_REPORT, "--data", data, "--settings", data + "/t.ini", "convert-old-log"},
        [&] { return FileExists(data + "/TempLog.log") || FileExists(data + "/OldLog.jnl"); },
        [&] {
          return FileExists(data + "/TempLog.log") || FileExists(data + "/OldLog.jnl") ||
                 !FileExists(data + "/Tallex.log");
        });
    // Converts what is left, or finishes a journalled swap without asking again.
    ASSERT_EQ(Convert(data), 0) << "round " << round;
    EXPECT_TRUE(ReadFile(data + "/SesLog.log") == expected) << "round " << round;
    EXPECT_EQ(ReadFile(data + "/OldLog.log"), oldLog) << "round " << round;
    EXPECT_FALSE(FileExists(data + "/Tallex.log")) << "round " << round;
    std::filesystem::remove_all(data);
  }
  EXPECT_GE(window.inside, 10) << window.Summary();
}
