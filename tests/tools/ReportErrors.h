#pragma once
// dialtally-report run with what it says on stderr, for tests of its error messages.
#include <sys/wait.h>

#include <cstdio>
#include <string>

#include "support/ReportRunner.h"

// Like RunReport, but out holds stderr and stdout together.
inline ReportOutput RunReportWithErrors(const std::string& environment, const std::string& arguments) {
  const std::string command = "env " + environment + " '" + DIALTALLY_REPORT + "' " + arguments + " 2>&1";
  ReportOutput result;
  FILE* pipe = ::popen(command.c_str(), "r");
  if (!pipe) return result;
  char buffer[4096];
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) result.out.append(buffer, n);
  const int status = ::pclose(pipe);
  result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return result;
}
