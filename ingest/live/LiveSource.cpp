/*
 * Offers the live source when NetworkManager runs, lets an import go through the cursor store with
 * nothing new to add, and uses one lock file to tell whether a recorder is at work.
 */
#include "ingest/live/LiveSource.h"

#include "ingest/CursorImport.h"
#include "ingest/live/LiveRecorder.h"

std::optional<FoundSource> LiveSource::Find() {
  if (!networkManagerRunning_) return std::nullopt;
  return FoundSource{"", Tr("Sources", kLiveChosenText), Tr("Sources", kLiveSourceOffer)};
}

ImportResult LiveSource::Import(const ConnectionSourceSettings&) {
  // Reads no cursor and writes none: the recorder is the one that stores.
  return ImportWithCursor(fs_, system_, kLiveSource, [](const std::string&) { return CursorRead{}; });
}

bool IsRecorderRunning(FileSystem& fs, const std::string& programDir) {
  FileError error = FileError::None;
  const auto lock = fs.LockFile(JoinPath(programDir, kRecorderLockName), false, error);
  // Only Busy means a recorder runs; a lock that fails for another reason gives false.
  return !lock && error == FileError::Busy;
}

std::unique_ptr<FileLock> TakeRecorderLock(FileSystem& fs, const std::string& programDir, FileError& error,
                                           const std::function<void()>& pause) {
  for (int tried = 1;; ++tried) {
    auto lock = fs.LockFile(JoinPath(programDir, kRecorderLockName), false, error);
    // The tenth busy try returns without pausing, so a held lock costs nine pauses; other errors
    // return at once.
    if (lock || error != FileError::Busy || tried == kRecorderLockTries) return lock;
    pause();
  }
}
