#pragma once
// One place the connections can come from. The program offers a list of them
// (ConnectionSourceList.h); the settings keep the one the user chose by its key.
#include <optional>
#include <string>

#include "ingest/ConnectionSourceSettings.h"
#include "ingest/ImportResult.h"

// What the first start found of a source on this system.
struct FoundSource {
  std::string logFile{};  // the log it found, for a source that reads a named file
  std::string text{};     // said in the status bar, in the user's language; empty says nothing
  // Asked first (OK takes it) when the source needs the user to start something; empty takes it at once.
  std::string question{};
};

class ConnectionSource {
 public:
  virtual ~ConnectionSource() = default;

  // Stored in the settings; never changes once users have it.
  virtual const char* Key() const = 0;
  // Its option's text in Options, shown through Tr("Sources", Name()).
  virtual const char* Name() const = 0;
  // The program's own name of it, for its widgets: "opt" + Id().
  virtual const char* Id() const = 0;
  // Reads the log file the user names in Options.
  virtual bool TakesLogFile() const { return false; }
  // Why there is no logging of it for the program to switch on and off: the logging
  // command is off then, and the indicator tells whether the last import could read
  // it. Nothing where there is, as the driver logs only while asked to. Shown through
  // Tr("Sources", ...).
  virtual const char* WhyNoLoggingSwitch() const = 0;
  bool HasLoggingSwitch() const { return WhyNoLoggingSwitch() == nullptr; }

  // Whether the first start finds it on this system, and what it found.
  virtual std::optional<FoundSource> Find() = 0;
  // Stores what is new in it since the last import, crash-safe.
  virtual ImportResult Import(const ConnectionSourceSettings& settings) = 0;
};
