#pragma once
#include <ostream>
#include <string>

#include "platform/FileSystem.h"
#include "platform/SystemInfo.h"

struct ReportContext {
  FileSystem& fs;
  SystemInfo& system;
  std::ostream& out;
};

int RunImport(ReportContext& ctx);
int RunSessions(ReportContext& ctx);
