#pragma once
// The one place that lists the sources of connections the program offers.
#include <string>
#include <vector>

#include "ingest/ConnectionSourceList.h"
#include "platform/FileSystem.h"
#include "platform/SystemInfo.h"
#include "platform/SystemJournal.h"
#include "platform/SystemLogFiles.h"

// What the sources read through; a reader left out (nullptr) makes its source read nothing.
struct SourceServices {
  FileSystem& fs;
  SystemInfo& system;
  SystemLogFiles* logFiles = nullptr;
  SystemJournal* journal = nullptr;
  // Where the first start looks for pppd's log files, and whether in the journal.
  std::vector<std::string> pppdLogCandidates{};
  bool searchJournal = false;
  // NetworkManager runs: the first start offers its live links when pppd has nothing.
  bool networkManagerRunning = false;
};

// The Windows driver's log (the default), pppd's journal entries, pppd's log files,
// NetworkManager's links as dialtally-recorder records them.
ConnectionSourceList MakeConnectionSources(const SourceServices& services);
