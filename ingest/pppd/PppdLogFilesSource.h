#pragma once
// pppd's lines in a syslog file the user names, read with its rotated copies, as
// a source of connections, stored as "files".
#include <string>
#include <vector>

#include "ingest/ConnectionSource.h"
#include "ingest/pppd/PppdSourceTexts.h"
#include "platform/FileSystem.h"
#include "platform/SystemInfo.h"
#include "platform/SystemLogFiles.h"

inline constexpr const char* kPppdLogFilesSourceKey = "files";

class PppdLogFilesSource final : public ConnectionSource {
 public:
  // Without the log files (nullptr) nothing is read. candidates: where the first
  // start looks for pppd's lines, in this order.
  PppdLogFilesSource(FileSystem& fs, SystemInfo& system, SystemLogFiles* logs, std::vector<std::string> candidates)
      : fs_(fs), system_(system), logs_(logs), candidates_(std::move(candidates)) {}

  const char* Key() const override { return kPppdLogFilesSourceKey; }
  const char* Name() const override { return TR_NOOP("Sources", "pppd log files:"); }
  const char* Id() const override { return "LogFiles"; }
  const char* WhyNoLoggingSwitch() const override { return kLoggingNotForPppd; }
  bool TakesLogFile() const override { return true; }
  // The first candidate that holds a line of pppd.
  std::optional<FoundSource> Find() override;
  ImportResult Import(const ConnectionSourceSettings& settings) override;

 private:
  FileSystem& fs_;
  SystemInfo& system_;
  SystemLogFiles* logs_;
  std::vector<std::string> candidates_;
};
