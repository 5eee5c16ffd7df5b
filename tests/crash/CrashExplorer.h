#pragma once
// Runs a workflow on recorded files and checks every state a power cut may leave
// by starting the program on it, as the next start after the cut would.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "crash/CrashWorkflows.h"
#include "support/CrashStates.h"

struct CrashReport {
  std::size_t instants = 0;    // points of the workflow a power cut may hit: before each operation and after the last
  std::size_t reached = 0;     // of those, the ones whose states were checked
  std::uint64_t states = 0;    // ways the disk may be left, summed over every instant
  std::uint64_t checked = 0;   // of those, the ones checked
  std::uint64_t distinct = 0;  // different sets of files among them, each run once
  std::vector<std::string> violations;
};

// What the next start must give; the first of these is what it gives after an uninterrupted workflow.
struct CrashOutcome {
  std::string sessionLog;     // SesLog.log after the next start
  std::size_t shownRows = 0;  // rows of the log grid
  bool loggingOn = false;     // the driver's logging in system.reg
};

class CrashExplorer {
 public:
  explicit CrashExplorer(CrashWorkflow workflow);

  // Checks at every instant each state when there are at most perInstant, else
  // perInstant of them: none and all of the unsynced changes, and random ones.
  CrashReport Explore(std::uint64_t perInstant);
  // What is wrong with one state; empty when nothing is.
  std::string Check(const FileState& state);

  // Every state a power cut may leave after the first done operations, checked;
  // what is wrong with each that fails.
  std::vector<std::string> CheckAll(std::size_t done);
  // What the next start gives after the uninterrupted workflow.
  const CrashOutcome& Finished() const { return done_; }
  // The count of operations up to and with the first one that matches (0 for none).
  std::size_t After(const std::function<bool(const FileOperation&)>& operation) const;

 private:
  CrashOutcome NextStart(MemoryFileSystem& files, std::string& problem) const;

  CrashWorkflow workflow_;
  FileState initial_;
  std::unique_ptr<CrashStates> states_;
  std::vector<FileOperation> recorded_;
  // Contents each replaced file may have: the old one, then each new one.
  std::map<std::string, std::vector<std::string>> versions_;
  CrashOutcome done_, notDone_;
};
