#include "ingest/live/LiveSource.h"

#include "ingest/CursorImport.h"
#include "ingest/live/LiveRecorder.h"

ImportResult LiveSource::Import(const ConnectionSourceSettings&) {
  // Reads no cursor and writes none: the recorder is the one that stores.
  return ImportWithCursor(fs_, system_, kLiveSource, [](const std::string&) { return CursorRead{}; });
}

bool IsRecorderRunning(FileSystem& fs, const std::string& programDir) {
  FileError error = FileError::None;
  const auto lock = fs.LockFile(JoinPath(programDir, kRecorderLockName), false, error);
  return !lock && error == FileError::Busy;
}
