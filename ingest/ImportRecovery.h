#pragma once
// The journalled steps every import of connections takes on the session log, and
// what finishes or undoes an import that was killed, whichever source it read. A
// journal left committed by the driver's log import says its pending log is stored
// already, so that log is removed here too, never read twice.
#include <cstdint>
#include <memory>
#include <string>

#include "ingest/ImportJournal.h"
#include "platform/FileSystem.h"
#include "platform/SystemInfo.h"

class ImportRecovery {
 public:
  ImportRecovery(FileSystem& fs, SystemInfo& system);

  // Call with the lock held; false when that could not be done.
  bool Recover();
  // Cuts the session log back to length when it is longer, durably.
  bool CutSessionLog(std::uint64_t length);
  // Keeps the cursor the journal held.
  bool WriteJournal(ImportJournal::State state, std::uint64_t length);
  // The system log's cursor outlives every import; only a journal without one goes.
  bool RemoveJournal();
  bool RemoveDriverLog(const std::string& path);

  const std::string& WindowsDirectory() const { return windowsDir_; }
  const std::string& ProgramDirectory() const { return programDir_; }
  const std::string& DriverLog() const { return driverLog_; }
  const std::string& PendingDriverLog() const { return pendingLog_; }
  const std::string& SessionLog() const { return sessionLog_; }
  const std::string& Journal() const { return journal_; }

 private:
  FileSystem& fs_;
  std::string windowsDir_, programDir_, driverLog_, pendingLog_, sessionLog_, journal_;
  std::string cursor_;  // the system log's, kept as it is
};

// The lock every writer of the session log holds; nothing when another process
// holds it and wait is false (error is then Busy).
std::unique_ptr<FileLock> LockSessionLog(FileSystem& fs, const std::string& programDir, bool wait, FileError& error);

// Finishes or undoes an import that was killed, so the session log can be rewritten
// safely. Call with the lock held; false when that could not be done.
bool RecoverInterruptedImport(FileSystem& fs, SystemInfo& system);
