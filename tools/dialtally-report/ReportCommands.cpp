#include "ReportCommands.h"

#include <charconv>

#include "app/core/StatusBar.h"
#include "costs/CostSettingsStorage.h"
#include "costs/SessionCosts.h"
#include "ingest/OldLogImport.h"
#include "ingest/PPPLogImport.h"
#include "store/Durations.h"
#include "store/EventFile.h"
#include "store/SessionTableBuilder.h"
#include "views/MonthTotals.h"
#include "views/PeriodForecast.h"
#include "views/Selection.h"

namespace {

std::string Field(const std::optional<DateTime>& t) { return t ? FormatIsoDateTime(*t) : ""; }
std::string Field(const std::optional<Money>& m) { return m ? FormatMoneyFixed4(*m) : ""; }
std::string Field(const std::optional<std::int64_t>& n) { return n ? std::to_string(*n) : ""; }
std::string Field(const std::optional<double>& d) {
  if (!d) return "";
  char buf[64];
  const auto result = std::to_chars(buf, buf + sizeof buf, *d, std::chars_format::fixed, 6);  // never localised
  return std::string(buf, result.ptr);
}

// The table as the program's full refresh leaves it: settings, durations, then
// costs unless the log is empty. Read and rebuilt in one pass, as the program does.
SessionTable LoadTable(ReportContext& ctx, CostSettings& settings) {
  SessionTable table;
  RebuildSessionTable(ctx.fs, JoinPath(ctx.system.ProgramDirectory(), kSessionLogName), table);
  LoadSettings(settings, ctx.settings, ctx.formats);
  ComputeDurations(table, settings.additionalConnectSeconds);
  if (!IsEmptyTable(table)) CalcSessionCosts(table, settings);
  return table;
}

std::string Day(const CivilDay& d) { return FormatIsoDateTime(StartOfDay(d)).substr(0, 10); }

// Decimal megabytes with one decimal and a point, whatever the locale.
std::string Megabytes(std::int64_t bytes) {
  const std::int64_t tenths = DivideRoundHalfEven(bytes, 100000);
  const std::int64_t magnitude = tenths < 0 ? -tenths : tenths;
  return (tenths < 0 ? "-" : "") + std::to_string(magnitude / 10) + '.' + std::to_string(magnitude % 10);
}

// The month number as before, with its year ("1999-02") once the log spans years,
// or the period's first and last day ("1999-01-15..1999-02-14").
std::string MonthField(const BillingPeriod& period, int startDay, bool withYear) {
  const auto two = [](int n) { return std::string(n < 10 ? "0" : "") + std::to_string(n); };
  const auto day = [&](const CivilDay& d) { return std::to_string(d.year) + '-' + two(d.month) + '-' + two(d.day); };
  if (startDay != 1) return day(period.first) + ".." + day(period.last);
  if (withYear) return std::to_string(period.first.year) + '-' + two(period.first.month);
  return std::to_string(period.first.month);
}

}  // namespace

int RunImport(ReportContext& ctx) {
  const ImportResult result = ImportPPPLog(ctx.fs, ctx.system);
  ctx.out << "imported " << result.events << " events\n";
  return result.ok ? 0 : 1;
}

namespace {
// Answers Yes to the conversion question and OK to every notice.
class AnswerYes final : public MessageBoxes {
 public:
  explicit AnswerYes(std::ostream& out) : out_(out) {}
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
  StatusBar status;
  ImportOldLog(ctx.fs, ctx.system, boxes, status);
  const bool converted = !ctx.fs.Exists(JoinPath(ctx.system.ProgramDirectory(), kOldLogName));
  return converted ? 0 : 1;
}

namespace {

// The CSV of every connection, written with std::to_chars into one buffer: a log of
// years has hundreds of thousands of rows.
class CsvWriter {
 public:
  explicit CsvWriter(std::string& out) : out_(out) {}

  void Number(std::int64_t n) {
    char buf[24];
    out_.append(buf, std::to_chars(buf, buf + sizeof buf, n).ptr);
  }
  void Time(const std::optional<DateTime>& t) {
    if (!t) return;
    const CivilTime c = ToCivil(*t);
    char buf[24];
    char* p = buf;
    p = Padded(p, c.year, 4);
    *p++ = '-';
    p = Padded(p, c.month, 2);
    *p++ = '-';
    p = Padded(p, c.day, 2);
    *p++ = ' ';
    p = Padded(p, c.hour, 2);
    *p++ = ':';
    p = Padded(p, c.minute, 2);
    *p++ = ':';
    p = Padded(p, c.second, 2);
    out_.append(buf, p);
  }
  void Amount(const std::optional<Money>& m) {
    if (!m) return;
    // As FormatMoneyFixed4: sign, whole units, and always four decimals.
    const bool negative = m->units < 0;
    const auto magnitude =
        negative ? 0ULL - static_cast<unsigned long long>(m->units) : static_cast<unsigned long long>(m->units);
    char buf[32];
    char* p = buf;
    if (negative) *p++ = '-';
    p = std::to_chars(p, buf + 24, magnitude / 10000).ptr;
    *p++ = '.';
    p = Padded(p, static_cast<int>(magnitude % 10000), 4);
    out_.append(buf, p);
  }
  void Text(std::string_view text) { out_ += text; }
  void Comma() { out_ += ','; }

 private:
  // The digits of a value below 10^width, zero-padded on the left.
  static char* Padded(char* p, int value, int width) {
    for (int i = width - 1; i >= 0; --i, value /= 10) p[i] = static_cast<char>('0' + value % 10);
    return p + width;
  }

  std::string& out_;
};

}  // namespace

int RunSessions(ReportContext& ctx) {
  CostSettings settings;
  const SessionTable table = LoadTable(ctx, settings);
  std::string out =
      "index,start,end,length,seconds,transmitted,received,comm_cost,serv_cost,crc,timeout,alignment,"
      "overrun,framing,buffer_overrun,incomplete\n";
  out.reserve(table.size() * 112 + out.size());
  CsvWriter csv(out);
  for (std::size_t i = 0; i < table.size(); ++i) {
    const SessionRecord& r = table[i];
    csv.Number(static_cast<std::int64_t>(i));
    csv.Comma();
    csv.Time(r.startTime);
    csv.Comma();
    csv.Time(r.endTime);
    csv.Comma();
    csv.Text(r.lengthText ? std::string_view(*r.lengthText) : std::string_view());
    for (std::int64_t n : {std::int64_t{r.lengthSeconds}, std::int64_t{r.transmitted}, std::int64_t{r.received}}) {
      csv.Comma();
      csv.Number(n);
    }
    csv.Comma();
    csv.Amount(r.commCost);
    csv.Comma();
    csv.Amount(r.servCost);
    for (std::int16_t counter : {r.crcErrors, r.timeoutErrors, r.alignmentErrors, r.overrunErrors, r.framingErrors,
                                 r.bufferOverrunErrors, r.incompletePackets}) {
      csv.Comma();
      csv.Number(counter);
    }
    csv.Text("\n");
  }
  ctx.out << out;
  return 0;
}

int RunMonthly(ReportContext& ctx) {
  CostSettings settings;
  const SessionTable table = LoadTable(ctx, settings);
  const int startDay = settings.billing.periodStartDay;
  const std::vector<MonthTotals> months = GroupMonths(table, settings.servFlatMonthCharge.amount, startDay);
  const bool withYear = SpansYears(months) || startDay != 1;
  std::string out = "month,usage_minutes,comm_cost,serv_cost,sum,transmitted,received\n";
  for (const MonthTotals& m : months)
    out += MonthField(m.period, startDay, withYear) + ',' + std::to_string(m.usageSeconds / 60) + ',' +
           Field(FitMoney(m.commCost)) + ',' + Field(FitMoney(m.servCost)) + ',' + Field(FitMoney(m.CostSum())) + ',' +
           std::to_string(m.transmitted) + ',' + std::to_string(m.received) + '\n';
  out += "AVERAGES";
  if (const std::optional<MonthlyAverages> a = AverageMonths(months))
    out += ',' + std::to_string(a->usageSeconds / 60) + ',' + Field(a->commCost) + ',' + Field(a->servCost) + ',' +
           Field(a->costSum) + ',' + std::to_string(a->transmitted) + ',' + std::to_string(a->received) + '\n';
  else out += ",,,,,,\n";  // no month to divide by
  ctx.out << out;
  return 0;
}

int RunStats(ReportContext& ctx, const StatsOptions& options) {
  CostSettings settings;
  const SessionTable table = LoadTable(ctx, settings);
  SelectionRange range;
  StatisticsRecord s;
  if (options.from) SelectPeriod(table, *options.from, options.to, options.toEnd, range, s);
  else SelectWholeLog(table, range, s);
  const std::pair<const char*, std::string> lines[] = {
      {"first_index", std::to_string(range.first)},
      {"last_index", std::to_string(range.last)},
      {"period_start", Field(s.periodStart)},
      {"period_end", Field(s.periodEnd)},
      {"longest_start", Field(s.longestStart)},
      {"longest_end", Field(s.longestEnd)},
      {"longest_minutes", Field(s.longestMinutes)},
      {"shortest_start", Field(s.shortestStart)},
      {"shortest_end", Field(s.shortestEnd)},
      {"shortest_minutes", Field(s.shortestMinutes)},
      {"average_minutes", Field(s.averageMinutes)},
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

int RunForecast(ReportContext& ctx, DateTime now) {
  CostSettings settings;
  const SessionTable table = LoadTable(ctx, settings);
  const PeriodForecast f = ForecastPeriod(table, settings, now);
  const std::int64_t bytes = f.transmitted + f.received;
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
  std::string out;
  for (const auto& [name, value] : lines) out += std::string(name) + ',' + value + '\n';
  ctx.out << out;
  return 0;
}
