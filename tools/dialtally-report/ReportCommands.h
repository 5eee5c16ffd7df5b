#pragma once
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "output/CsvStyle.h"
#include "platform/FileSystem.h"
#include "platform/RegionalFormats.h"
#include "platform/SettingsStore.h"
#include "platform/SystemInfo.h"
#include "platform/SystemJournal.h"
#include "platform/SystemLogFiles.h"
#include "types/DateTime.h"

struct ReportContext {
  FileSystem& fs;
  SystemInfo& system;
  SettingsStore& settings;
  const RegionalFormats& formats;
  std::ostream& out;
  std::ostream& err;
  SystemLogFiles* logs = nullptr;
  SystemJournal* journal = nullptr;
};

// The exit status of a report whose settings hold a value that cannot be read.
inline constexpr int kUnreadableSettingsStatus = 1;

// Where an import reads: the configured source, or pppd's log files or journal.
struct ImportOptions {
  enum class From { Configured, PppdLogFiles, PppdJournal };
  From from = From::Configured;
  std::vector<std::string> files;  // read in this order
};

// The exit status of an import that stored what it could read while parts of the
// system log could not be read.
inline constexpr int kPartlyReadStatus = 3;

// Prints "imported N events", and when the log holds no line of pppd, says so; a
// source that cannot be read, and each part of it that could not, is said on err.
int RunImport(ReportContext& ctx, const ImportOptions& options, std::ostream& err);
// Converts an old-format Tallex.log as if the user answered Yes; prints every message shown.
int RunConvertOldLog(ReportContext& ctx);
// The shown range: the whole log, or the days from `from` on (to `to`, or to the end).
struct StatsOptions {
  std::optional<DateTime> from, to;
  bool toEnd = false;
};

// The connections of the shown range as CSV, numbered by their index in the log.
int RunSessions(ReportContext& ctx, const StatsOptions& options, const CsvStyle& style);
// One row a month of the monthly summary, then their averages.
int RunMonthly(ReportContext& ctx, const CsvStyle& style);

// The statistics of the shown range as name,value lines.
int RunStats(ReportContext& ctx, const StatsOptions& options);
// The billing period that holds now, so far and projected to its end, as name,value lines.
int RunForecast(ReportContext& ctx, DateTime now);
