#include "ingest/driverlog/DriverLogSource.h"

#include "ingest/ImportJournal.h"
#include "ingest/driverlog/DriverLogImport.h"

std::optional<FoundSource> DriverLogSource::Find() {
  // A Windows set-up in the data folder: its registry, or a log the driver wrote.
  if (fs_.Exists(JoinPath(system_.ProgramDirectory(), "system.reg")) ||
      fs_.Exists(JoinPath(system_.WindowsDirectory(), kDriverLogName)))
    return FoundSource{};
  return std::nullopt;
}

ImportResult DriverLogSource::Import(const ConnectionSourceSettings&) { return ImportDriverLog(fs_, system_); }
