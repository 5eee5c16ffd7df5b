#pragma once
// Running dialtally-report on a data folder of its own, and reading its CSV output.
#include <string>
#include <vector>

#include "types/LogEvent.h"

struct ReportOutput {
  int status = -1;
  std::string out;
};

// A shell command's exit status (-1 when it did not exit) and what it printed on stdout.
ReportOutput RunShell(const std::string& command);

// Runs the report program with environment settings ("LC_ALL=C") and arguments; stderr is dropped.
ReportOutput RunReport(const std::string& environment, const std::string& arguments);
// The same, with stderr and stdout together in out, for tests of its messages.
ReportOutput RunReportWithErrors(const std::string& environment, const std::string& arguments);

// The events as a session log file.
void WriteSessionLog(const std::string& path, const std::vector<LogEvent>& events);

// Lines cut at their commas; a trailing comma gives a last empty cell.
std::vector<std::vector<std::string>> CsvRows(const std::string& csv);
