#pragma once
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "ingest/ConnectionSourceList.h"
#include "output/CsvStyle.h"
#include "platform/FileSystem.h"
#include "platform/RegionalFormats.h"
#include "platform/SettingsStore.h"
#include "platform/SystemInfo.h"
#include "platform/SystemLogFiles.h"
#include "types/DateTime.h"

struct ReportContext {
  FileSystem& fs;
  SystemInfo& system;
  SettingsStore& settings;
  const RegionalFormats& formats;
  std::ostream& out;
  std::ostream& err;
  const ConnectionSourceList& sources;
  SystemLogFiles* logs = nullptr;  // for pppd's log files named on the command line
};

// The exit status of a report whose settings hold a value that cannot be read.
inline constexpr int kUnreadableSettingsStatus = 1;

// Where an import reads: the configured source, the source of a key, or pppd's log files.
struct ImportOptions {
  std::string source;              // a key of ctx.sources; empty: the one the settings choose
  std::vector<std::string> files;  // pppd's log files, read in this order, instead of a source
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
