/*
 * Cleans up the temporaries of four files, skipping those whose lock is not obtained and going on
 * with the rest.
 */
#include "app/core/LeftTemporaries.h"

#include "ingest/ImportJournal.h"
#include "ingest/ImportRecovery.h"
#include "ingest/driverlog/OldLogImport.h"

void RemoveLeftTemporaries(FileSystem& fs, const std::string& dataDirectory, const std::string& settingsFile) {
  FileError error = FileError::None;
  // Both journals share the session log's lock; each file in the loop below has its own.
  if (const auto lock = LockSessionLog(fs, dataDirectory, false, error)) {
    RemoveOrphanedTemporaries(fs, JoinPath(dataDirectory, kImportJournalName));
    RemoveOrphanedTemporaries(fs, JoinPath(dataDirectory, kOldLogJournalName));
  }
  for (const std::string& file : {JoinPath(dataDirectory, "system.reg"), settingsFile})
    if (const auto lock = fs.LockFile(file + ".lock", false, error)) RemoveOrphanedTemporaries(fs, file);
}
