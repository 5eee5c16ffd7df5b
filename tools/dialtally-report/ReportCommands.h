#pragma once
#include <optional>
#include <ostream>
#include <string>

#include "platform/FileSystem.h"
#include "platform/RegionalFormats.h"
#include "platform/SettingsStore.h"
#include "platform/SystemInfo.h"
#include "types/DateTime.h"

struct ReportContext {
  FileSystem& fs;
  SystemInfo& system;
  SettingsStore& settings;
  const RegionalFormats& formats;
  std::ostream& out;
};

int RunImport(ReportContext& ctx);
// Converts an old-format Tallex.log as if the user answered Yes; prints every message shown.
int RunConvertOldLog(ReportContext& ctx);
// The shown range: the whole log, or the days from `from` on (to `to`, or to the end).
struct StatsOptions {
  std::optional<DateTime> from, to;
  bool toEnd = false;
};

// The connections of the shown range as CSV, numbered by their index in the log.
int RunSessions(ReportContext& ctx, const StatsOptions& options);
// One row a month of the monthly summary, then their averages.
int RunMonthly(ReportContext& ctx);

// The statistics of the shown range as name,value lines.
int RunStats(ReportContext& ctx, const StatsOptions& options);
// The billing period that holds now, so far and projected to its end, as name,value lines.
int RunForecast(ReportContext& ctx, DateTime now);
