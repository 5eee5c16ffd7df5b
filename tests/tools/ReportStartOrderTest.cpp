// dialtally-report on a log of two links up at once, where each connection was
// written when it ended: every command takes the connections in the order they began.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/ReportRunner.h"
#include "support/TempDir.h"
#include "types/EventCodes.h"

namespace {

constexpr int kStartColumn = 1;

// A connection from its start, as the log holds it.
void Add(std::vector<LogEvent>& events, int month, int day, int hour, int minute, int seconds) {
  const DateTime start = *MakeDateTime(1998, month, day, hour, minute, 0);
  events.push_back({start, EV_IPCP_UP, 0});
  events.push_back({DateTime{start.seconds + seconds}, EV_BYTES_RECEIVED, seconds});
  events.push_back({DateTime{start.seconds + seconds}, EV_IPCP_DOWN, 0});
}

// ppp0 from 23:00 on 31 January to 02:00; ppp1 at 23:30 and 00:30 meanwhile; then
// ppp0 from 09:00 on 1 February for three hours and ppp1 at 10:00 within it.
struct OverlappingLog {
  TempDir dir;
  OverlappingLog() {
    std::vector<LogEvent> events;
    Add(events, 1, 31, 23, 30, 600);
    Add(events, 2, 1, 0, 30, 600);
    Add(events, 1, 31, 23, 0, 3 * 3600);
    Add(events, 2, 1, 10, 0, 600);
    Add(events, 2, 1, 9, 0, 3 * 3600);
    WriteSessionLog(dir / "SesLog.log", events);
    WriteFile(dir / "Tallexer.ini", "[Costs]\nsVersion=1.70\n");
  }
  std::vector<std::vector<std::string>> Run(const std::string& command) const {
    const ReportOutput run =
        RunReport("LC_ALL=C", "--data '" + dir.path() + "' --settings '" + (dir / "Tallexer.ini") + "' " + command);
    EXPECT_EQ(run.status, 0) << run.out;
    return CsvRows(run.out);
  }
  // The start column of the sessions command, header left out.
  std::vector<std::string> Starts(const std::string& options) const {
    std::vector<std::string> starts;
    const auto rows = Run("sessions " + options);
    for (std::size_t i = 1; i < rows.size(); ++i) starts.push_back(rows[i].at(kStartColumn));
    return starts;
  }
};

TEST(ReportStartOrder, SessionsOfAPeriodAreThoseThatBeganInItInTheirOrder) {
  const OverlappingLog log;
  const struct {
    const char* options;
    std::vector<std::string> starts;
  } cases[] = {
      {"",
       {"1998-01-31 23:00:00", "1998-01-31 23:30:00", "1998-02-01 00:30:00", "1998-02-01 09:00:00",
        "1998-02-01 10:00:00"}},
      {"--from 1998-02-01 --to 1998-02-01", {"1998-02-01 00:30:00", "1998-02-01 09:00:00", "1998-02-01 10:00:00"}},
      {"--from 1998-01-31 --to 1998-01-31", {"1998-01-31 23:00:00", "1998-01-31 23:30:00"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.options);
    EXPECT_EQ(log.Starts(c.options), c.starts);
  }
}

TEST(ReportStartOrder, StatisticsAndMonthsTakeEachConnectionOnce) {
  const OverlappingLog log;
  std::vector<std::string> stats;
  for (const auto& row : log.Run("stats --from 1998-02-01 --to 1998-02-01"))
    if (row.at(0) == "sessions" || row.at(0) == "period_start") stats.push_back(row.at(0) + "=" + row.at(1));
  EXPECT_EQ(stats, (std::vector<std::string>{"period_start=1998-02-01 00:30:00", "sessions=3"}));
  // 10 + 180 minutes began in January, 10 + 180 + 10 in February: each month once.
  const auto months = log.Run("monthly");
  ASSERT_FALSE(months.empty());
  const auto column = std::find(months[0].begin(), months[0].end(), "usage_minutes") - months[0].begin();
  std::vector<std::string> usage;
  for (std::size_t i = 1; i < months.size(); ++i) usage.push_back(months[i].at(static_cast<std::size_t>(column)));
  EXPECT_EQ(usage, (std::vector<std::string>{"190", "200", "195"}));
}

}  // namespace
