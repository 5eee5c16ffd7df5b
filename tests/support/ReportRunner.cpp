/*
 * Runs the report program through the shell, prepares the log files it reads and splits its CSV
 * output into cells. Both report functions build the same command line and differ only in where
 * they send stderr.
 */
#include "support/ReportRunner.h"

#include <sys/wait.h>

#include <cstdio>
#include <sstream>

#include "support/TempDir.h"

ReportOutput RunShell(const std::string& command) {
  ReportOutput result;
  FILE* pipe = ::popen(command.c_str(), "r");
  if (!pipe) return result;
  char buffer[4096];
  // Reads to the end before pclose, which closes the pipe and would cut off a program still
  // writing.
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) result.out.append(buffer, n);
  const int status = ::pclose(pipe);
  result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return result;
}

namespace {
std::string ReportCommand(const std::string& environment, const std::string& arguments) {
  // Only the program's path is quoted. The other parts reach the shell as they are, so callers
  // quote their own paths and may pass env options such as -u LC_ALL.
  return "env " + environment + " '" + DIALTALLY_REPORT + "' " + arguments;
}
}  // namespace

ReportOutput RunReport(const std::string& environment, const std::string& arguments) {
  return RunShell(ReportCommand(environment, arguments) + " 2>/dev/null");
}

ReportOutput RunReportWithErrors(const std::string& environment, const std::string& arguments) {
  return RunShell(ReportCommand(environment, arguments) + " 2>&1");
}

void WriteSessionLog(const std::string& path, const std::vector<LogEvent>& events) {
  std::string bytes;
  for (const LogEvent& e : events) {
    unsigned char record[kLogEventSize];
    EncodeLogEvent(e, record);
    bytes.append(reinterpret_cast<const char*>(record), kLogEventSize);
  }
  WriteFile(path, bytes);
}

std::vector<std::vector<std::string>> CsvRows(const std::string& csv) {
  std::vector<std::vector<std::string>> rows;
  std::istringstream lines(csv);
  for (std::string line; std::getline(lines, line);) {
    std::vector<std::string> cells;
    std::istringstream cellStream(line);
    for (std::string cell; std::getline(cellStream, cell, ',');) cells.push_back(cell);
    // getline yields no cell after a final comma, so "a,b," would lose its third. An empty line
    // becomes a row without cells.
    if (!line.empty() && line.back() == ',') cells.emplace_back();
    rows.push_back(cells);
  }
  return rows;
}
