/*
 * Runs the commands of the report tool: importing connections, converting the old log, and
 * printing sessions, months, statistics or a forecast as comma-separated text. The four reports
 * start with LoadTable, which reads the settings and rebuilds the table from the log, and they
 * stop with a status of their own when it returns nothing. Sessions and statistics then narrow the
 * table through SelectOptionsPeriod, while months and forecast use all of it. The results go to
 * ctx.out, and the returned number tells the caller how the command ended.
 */
#include "ReportCommands.h"

#include <algorithm>
#include <limits>

#include "costs/SessionCosts.h"
#include "ingest/ConnectionSourceSettings.h"
#include "ingest/ImportResult.h"
#include "ingest/SourceErrorText.h"
#include "ingest/driverlog/OldLogImport.h"
#include "ingest/pppd/PppdLogImport.h"
#include "output/CsvFields.h"
#include "output/SessionsCsv.h"
#include "platform/SilentProgress.h"
#include "settings/CostSettingsIni.h"
#include "store/Durations.h"
#include "store/EventFile.h"
#include "store/SessionTableBuilder.h"
#include "views/MonthTotals.h"
#include "views/PeriodForecast.h"
#include "views/PeriodLimits.h"
#include "views/Selection.h"

namespace {

// The table as the program's full refresh leaves it: settings, durations, then
// costs unless the log is empty. Read and rebuilt in one pass, as the program does.
// Nothing, after saying why on err, when a setting cannot be read: a script must
// not take a bill priced at nothing for a real one.
std::optional<SessionTable> LoadTable(ReportContext& ctx, CostSettings& settings) {
  if (const auto unreadable = LoadSettings(settings, ctx.settings, ctx.formats); !unreadable.empty()) {
    ctx.err << "dialtally-report: " << UnreadableSettingsMessage(unreadable) << "\n";
    return std::nullopt;
  }
  SessionTable table;
  RebuildSessionTable(ctx.fs, JoinPath(ctx.system.ProgramDirectory(), kSessionLogName), table);
  ComputeDurations(table, settings.additionalConnectSeconds);
  // A log without sessions can still leave one blank entry in the table, so the size alone would
  // not show that there is nothing to price.
  if (!IsEmptyTable(table)) CalcSessionCosts(table, settings);
  return table;
}

// The connections that start on the days of the options' period, and their
// statistics; an empty range when there are none. Unlike the window, which keeps
// the whole log shown then, a script gets exactly what it asked for.
void SelectOptionsPeriod(const SessionTable& table, const StatsOptions& options, SelectionRange& range,
                         StatisticsRecord& stats) {
  // Without a from date the whole log is taken, and a to date is not looked at.
  if (!options.from) {
    SelectWholeLog(table, range, stats);
    return;
  }
  const std::int64_t from = options.from->seconds;
  // The end is exclusive: midnight of the to date plus a day, so 3 March to 3 March takes starts
  // from 0:00:00 to 23:59:59. With no to date, or with toEnd, the largest number stands in for no
  // end.
  const std::int64_t end =
      options.to && !options.toEnd ? options.to->seconds + kSecondsPerDay : std::numeric_limits<std::int64_t>::max();
  const auto size = static_cast<std::int64_t>(table.size());
  std::int64_t first = -1, last = -1, begins = size;  // begins: where the period would be
  for (std::int64_t i = 0; i < size; ++i) {
    const auto& start = table[static_cast<std::size_t>(i)].startTime;
    if (!start || start->seconds < from) continue;
    // Taken before the test against the end, so that sessions later than the period count too; it
    // stays at the table's size when nothing starts on or after the from date.
    begins = std::min(begins, i);
    if (start->seconds >= end) continue;
    // first is set once and last moves on with each match. Every row between the two ends up in
    // the range, so it holds exactly the period's sessions only while the rows are in order of
    // start.
    if (first < 0) first = i;
    last = i;
  }
  // With sessions on 1, 3, 3, 5 and 9 March, the period from 6 to 8 March finds none and begins is
  // 4, which gives the empty range 4 to 3. A period after the last session gives 5 to 4, one
  // before the first 0 to -1.
  range = first >= 0 ? SelectionRange{first, last, true} : SelectionRange{begins, begins - 1, true};
  CalcStatistics(table, range, stats);
}

// The first ten characters are the date; the time of day is cut off.
std::string Day(const CivilDay& d) { return FormatIsoDateTime(StartOfDay(d)).substr(0, 10); }

// Decimal megabytes with one decimal and a point, whatever the locale.
std::string Megabytes(std::int64_t bytes) { return UnitNumberText(bytes, DataUnit::Megabytes, "."); }

// The row's name for people: "May 1998", or the billing period "20 Dec 1997 - 19 Jan 1998".
std::string PeriodLabel(const BillingPeriod& period, int startDay) {
  // Fixed English names, so a label reads the same under any regional settings.
  static const char* const kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                        "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  static const char* const kLongMonths[] = {"January", "February", "March",     "April",   "May",      "June",
                                            "July",    "August",   "September", "October", "November", "December"};
  const auto day = [](const CivilDay& d) {
    return std::to_string(d.day) + ' ' + kMonths[d.month - 1] + ' ' + std::to_string(d.year);
  };
  // A period that starts on the 1st is a calendar month and goes by its name. With another start
  // day it reaches into the next month, so both dates are written out.
  if (startDay != 1) return day(period.first) + " - " + day(period.last);
  return std::string(kLongMonths[period.first.month - 1]) + ' ' + std::to_string(period.first.year);
}

}  // namespace

int RunImport(ReportContext& ctx, const ImportOptions& options, std::ostream& err) {
  ImportResult result;
  // Named files are read as pppd logs, which needs ctx.logs as well. In the other cases the source
  // from the settings is imported, or the one named in the options.
  if (!options.files.empty() && ctx.logs) {
    result = ImportPppdLogFiles(ctx.fs, ctx.system, *ctx.logs, options.files);
  } else {
    ConnectionSourceSettings source = LoadConnectionSource(ctx.settings);
    // Changes this run's copy only; nothing is written back to the settings here.
    if (!options.source.empty()) source.key = options.source;
    result = ctx.sources.Find(source.key).Import(source);
  }
  if (result.sourceError != FileError::None) err << SourceErrorText(result.sourceError) << "\n";
  for (const std::string& part : result.unreadableParts) err << "dialtally-report: not read: " << part << "\n";
  ctx.out << "imported " << result.events << " events" << (result.noPppdLines ? " (no line of pppd in the log)" : "")
          << "\n";
  // A failed import gives 1 even if parts were also unreadable. One that succeeded with parts left
  // out has its own status, so a script can tell it from a complete one. The messages and the
  // count have been written by then in each case.
  if (!result.ok) return 1;
  return result.unreadableParts.empty() ? 0 : kPartlyReadStatus;
}

namespace {
// Answers Yes to the conversion question and OK to every notice.
class AnswerYes final : public MessageBoxes {
 public:
  // Only a reference is kept, so the stream has to outlive this object.
  explicit AnswerYes(std::ostream& out) : out_(out) {}
  // Nobody is there to answer, so each text is printed and the reply follows from the buttons
  // alone; the icon and the suggested answer are ignored.
  MessageAnswer Show(const std::string& text, MessageIcon, MessageButtons buttons, MessageAnswer) override {
    out_ << "message: " << text << "\n";
    return buttons == MessageButtons::YesNoCancel ? MessageAnswer::Yes : MessageAnswer::Ok;
  }

 private:
  std::ostream& out_;
};
}  // namespace

int RunConvertOldLog(ReportContext& ctx) {
  AnswerYes boxes(ctx.out);
  SilentProgress status;
  ImportOldLog(ctx.fs, ctx.system, boxes, status);
  // Success is judged by the old log being gone from the program directory, not by a result of the
  // import. A directory that holds no old log afterwards gives 0, even if there was none to begin
  // with.
  const bool converted = !ctx.fs.Exists(JoinPath(ctx.system.ProgramDirectory(), kOldLogName));
  return converted ? 0 : 1;
}

int RunSessions(ReportContext& ctx, const StatsOptions& options, const CsvStyle& style) {
  CostSettings settings;
  const auto loaded = LoadTable(ctx, settings);
  if (!loaded) return kUnreadableSettingsStatus;
  // Refers to the table inside loaded without copying it, so loaded has to stay alive for the rest
  // of the function.
  const SessionTable& table = *loaded;
  SelectionRange range;
  StatisticsRecord stats;
  SelectOptionsPeriod(table, options, range, stats);
  ctx.out << SessionsCsv(table, range.first, range.last, style);
  return 0;
}

int RunMonthly(ReportContext& ctx, const CsvStyle& style) {
  CostSettings settings;
  const auto loaded = LoadTable(ctx, settings);
  if (!loaded) return kUnreadableSettingsStatus;
  const SessionTable& table = *loaded;
  const int startDay = settings.billing.periodStartDay;
  // The groups are billing periods; they match calendar months only when the start day is 1.
  const std::vector<MonthTotals> months = GroupMonths(table, settings.servFlatMonthCharge.amount, startDay);
  const auto amount = [&style](const std::optional<Money>& m) { return WithDecimalPoint(CsvField(m), style); };
  // Every row names its period by its first and last day, whatever the log spans.
  std::string out = CsvLine({"period_start", "period_end", "label", "usage_minutes", "comm_cost", "serv_cost", "sum",
                             "transmitted", "received"},
                            style);
  // Whole minutes, with the rest dropped in each row: 12059 s are written as 200.
  for (const MonthTotals& m : months)
    out += CsvLine({Day(m.period.first), Day(m.period.last), CsvText(PeriodLabel(m.period, startDay), style),
                    std::to_string(m.usageSeconds / 60), amount(FitMoney(m.commCost)), amount(FitMoney(m.servCost)),
                    amount(FitMoney(m.CostSum())), std::to_string(m.transmitted), std::to_string(m.received)},
                   style);
  if (const std::optional<MonthlyAverages> a = AverageMonths(months))
    out += CsvLine({"AVERAGES", "", "", std::to_string(a->usageSeconds / 60), amount(a->commCost), amount(a->servCost),
                    amount(a->costSum), std::to_string(a->transmitted), std::to_string(a->received)},
                   style);
  else out += CsvLine({"AVERAGES", "", "", "", "", "", "", "", ""}, style);  // no month to divide by
  ctx.out << out;
  return 0;
}

int RunStats(ReportContext& ctx, const StatsOptions& options) {
  CostSettings settings;
  const auto loaded = LoadTable(ctx, settings);
  if (!loaded) return kUnreadableSettingsStatus;
  const SessionTable& table = *loaded;
  SelectionRange range;
  StatisticsRecord s;
  SelectOptionsPeriod(table, options, range, s);
  // Each entry becomes one name,value line, in this order. The indexes count from 0 and include
  // both ends, so a period without sessions shows a last_index one below first_index, such as 3
  // after 4.
  const std::pair<const char*, std::string> lines[] = {
      {"first_index", std::to_string(range.first)},
      {"last_index", std::to_string(range.last)},
      {"period_start", CsvField(s.periodStart)},
      {"period_end", CsvField(s.periodEnd)},
      {"longest_start", CsvField(s.longestStart)},
      {"longest_end", CsvField(s.longestEnd)},
      {"longest_minutes", CsvField(s.longestMinutes)},
      {"shortest_start", CsvField(s.shortestStart)},
      {"shortest_end", CsvField(s.shortestEnd)},
      {"shortest_minutes", CsvField(s.shortestMinutes)},
      {"average_minutes", CsvField(s.averageMinutes)},
      {"sessions", std::to_string(s.sessions)},
      {"crc", std::to_string(s.crcErrors)},
      {"timeout", std::to_string(s.timeoutErrors)},
      {"alignment", std::to_string(s.alignmentErrors)},
      {"overrun", std::to_string(s.overrunErrors)},
      {"framing", std::to_string(s.framingErrors)},
      {"buffer_overrun", std::to_string(s.bufferOverrunErrors)},
      {"incomplete", std::to_string(s.incompletePackets)},
  };
  std::string out;
  for (const auto& [name, value] : lines) out += std::string(name) + ',' + value + '\n';
  ctx.out << out;
  return 0;
}

// The current time is passed in and not read from a clock here, so a fixed time makes the report
// repeatable.
int RunForecast(ReportContext& ctx, DateTime now) {
  CostSettings settings;
  const auto loaded = LoadTable(ctx, settings);
  if (!loaded) return kUnreadableSettingsStatus;
  const SessionTable& table = *loaded;
  const PeriodForecast f = ForecastPeriod(table, settings, now);
  // Both directions together, although an allowance can count the sent bytes alone. The totals
  // printed from this can therefore rest on another count than the data left per day.
  const std::int64_t bytes = f.transmitted + f.received;
  // After 12000 s in 10 of 30 days, usage_minutes is 200 and projected_minutes 600.
  const std::pair<const char*, std::string> lines[] = {
      {"period_start", Day(f.period.first)},
      {"period_end", Day(f.period.last)},
      {"days_in_period", std::to_string(f.daysInPeriod)},
      {"days_elapsed", std::to_string(f.daysElapsed)},
      {"days_left", std::to_string(f.daysLeft)},
      {"usage_minutes", std::to_string(f.usageSeconds / 60)},
      {"transmitted", std::to_string(f.transmitted)},
      {"received", std::to_string(f.received)},
      {"megabytes", Megabytes(bytes)},
      {"cost_so_far", FormatMoneyFixed4(f.CostSoFar())},
      {"projected_minutes", std::to_string(f.ProjectedSeconds() / 60)},
      {"projected_megabytes", Megabytes(f.ProjectedBytes(bytes))},
      {"projected_cost", FormatMoneyFixed4(f.ProjectedCost())},
  };
  // The data again in the allowance's unit, then each limit looked ahead; a limit not
  // set leaves its values empty, and a limit that does not run out at this rate its day.
  const DataUnit unit = settings.billing.dataAllowanceUnit;
  const std::vector<PeriodLimit> limits = MeasurePeriodLimits(f, settings.billing);
  // Only the limits that are set have an entry, so one is looked up by its kind and not by its
  // position. text is called just for an entry that was found; otherwise the value is empty.
  const auto limitValue = [&limits](UsageLimit which, const auto& text) {
    const auto l =
        std::find_if(limits.begin(), limits.end(), [which](const PeriodLimit& p) { return p.limit == which; });
    return l == limits.end() ? std::string() : text(*l);
  };
  const auto leftPerDay = [&](UsageLimit which) {
    return limitValue(which, [unit](const PeriodLimit& l) {
      // The amount is in the limit's own small unit: ten-thousandths of money, bytes or seconds.
      // 4285 is thus 0.4285 of the budget, and 1142 s become 19 minutes. Time leaves the switch
      // for the return below it.
      switch (l.limit) {
        case UsageLimit::Budget: return FormatMoneyFixed4(Money{l.leftPerDay});
        case UsageLimit::Data: return UnitNumberText(l.leftPerDay, unit, ".");
        case UsageLimit::Time: break;
      }
      return std::to_string(l.leftPerDay / 60);
    });
  };
  const auto runsOut = [&](UsageLimit which) {
    // An empty day has three causes, which the amount left per day helps to tell apart: it is
    // empty too when the limit is not set, 0 when the limit is already reached, and more than that
    // when the limit holds to the end of the period.
    return limitValue(which, [](const PeriodLimit& l) { return l.runsOut ? Day(*l.runsOut) : std::string(); });
  };
  const std::pair<const char*, std::string> ahead[] = {
      {"data_unit", UnitSymbol(unit)},
      {"data", UnitNumberText(bytes, unit, ".")},
      {"projected_data", UnitNumberText(f.ProjectedBytes(bytes), unit, ".")},
      {"budget_left_per_day", leftPerDay(UsageLimit::Budget)},
      {"data_left_per_day", leftPerDay(UsageLimit::Data)},
      {"minutes_left_per_day", leftPerDay(UsageLimit::Time)},
      {"budget_runs_out", runsOut(UsageLimit::Budget)},
      {"data_runs_out", runsOut(UsageLimit::Data)},
      {"time_runs_out", runsOut(UsageLimit::Time)},
  };
  std::string out;
  for (const auto& [name, value] : lines) out += std::string(name) + ',' + value + '\n';
  for (const auto& [name, value] : ahead) out += std::string(name) + ',' + value + '\n';
  ctx.out << out;
  return 0;
}
