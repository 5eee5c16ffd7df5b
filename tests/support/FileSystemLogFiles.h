#pragma once
// System log files read through a FileSystem, so that tests on in-memory files can
// give the program a pppd log too. Each file is read whole when it is opened.
#include <memory>
#include <string>

#include "platform/FileSystem.h"
#include "platform/SystemLogFiles.h"
#include "types/DateTime.h"

class FileSystemLogFiles final : public SystemLogFiles {
 public:
  // modified: the time every file reports as its last change.
  FileSystemLogFiles(FileSystem& fs, DateTime modified) : fs_(fs), modified_(modified) {}

  std::unique_ptr<SystemLogFile> Open(const std::string& path, FileError& error) override;

 private:
  FileSystem& fs_;
  DateTime modified_;
};
