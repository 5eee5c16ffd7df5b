/*
 * Picks the first candidate log that holds a pppd line, and imports the log named in the settings
 * together with its rotated copies.
 */
#include "ingest/pppd/PppdLogFilesSource.h"

#include "ingest/pppd/LogBytes.h"
#include "ingest/pppd/PppdLogImport.h"
#include "ingest/pppd/SyslogScanner.h"

namespace {
bool FileHasPppd(SystemLogFiles& logs, const std::string& path) {
  FileError error = FileError::None;
  const auto file = logs.Open(path, error);
  if (!file) return false;
  const auto bytes = OpenLogBytes(*file, IsGzipName(path), 0);
  // The scan takes whole lines only: a log whose sole pppd line still lacks its newline does not
  // count as pppd's.
  return !ScanSyslog(*bytes, 0, 0, {}).lines.empty();
}
}  // namespace

std::optional<FoundSource> PppdLogFilesSource::Find() {
  for (const std::string& path : candidates_)
    if (logs_ && FileHasPppd(*logs_, path)) return FoundSource{path, Fill(Tr("Sources", kLogFileChosenText), {path})};
  return std::nullopt;
}

ImportResult PppdLogFilesSource::Import(const ConnectionSourceSettings& settings) {
  if (!logs_) return {false, 0};
  auto files = RotatedLogFiles(fs_, *logs_, settings.logFile);
  if (files.empty()) files.push_back(settings.logFile);  // reported as missing
  return ImportPppdLogFiles(fs_, system_, *logs_, files);
}
