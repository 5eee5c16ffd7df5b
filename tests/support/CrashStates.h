#pragma once
// The states a POSIX file system may leave when the power goes after some of a
// recorded run's operations. What the last sync covering it made durable survives;
// each unsynced write may be missing, whole or cut at any 512-byte boundary,
// independently of the others (so in any order), and a file may have grown to its
// new size with zeros where the bytes did not arrive; unsynced creates, renames and removes may or may
// not have happened, each independently, and a folder made but not yet in its
// synced parent may be gone with everything in it.
#include <cstdint>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "support/RecordingFileSystem.h"

// path -> contents
using FileState = std::map<std::string, std::string>;

class CrashStates {
 public:
  explicit CrashStates(const RecordingFileSystem& recording);

  std::size_t OperationCount() const { return operations_.size(); }
  // How many states a power cut after the first done operations may leave
  // (different choices may give the same files); saturates at UINT64_MAX.
  std::uint64_t Count(std::size_t done) const;
  // Those states: every one when there are at most limit, else limit drawn at
  // random. Different choices may give the same files.
  std::vector<FileState> States(std::size_t done, std::size_t limit, std::mt19937& random) const;
  // The same, one at a time, so that big files are not all held at once; stops
  // when visit gives false.
  void ForEachState(std::size_t done, std::size_t limit, std::mt19937& random,
                    const std::function<bool(FileState)>& visit) const;

 private:
  struct PendingName {
    const FileOperation* operation;
    std::vector<std::string> unsyncedFolders;
  };
  // What survives for sure and what may, after the first done operations.
  struct Disk {
    std::map<std::string, std::uint64_t> names;
    std::map<std::uint64_t, std::string> contents;
    std::map<std::uint64_t, std::vector<const FileOperation*>> unsyncedData;
    std::vector<PendingName> unsyncedNames;
  };
  // One way a file's unsynced changes may have reached the disk: for each change,
  // 0 not at all, 1 whole, k > 1 its first k - 1 sectors (writes only); and
  // whether the file's size grew as the changes made it, with zeros where their
  // bytes did not arrive.
  struct DataChoice {
    std::vector<std::size_t> changes;
    bool grown = false;
  };
  Disk Replay(std::size_t done) const;
  // How many ways each change may reach the disk (see DataChoice).
  static std::vector<std::size_t> Ways(const std::vector<const FileOperation*>& changes);
  static std::uint64_t WayCount(const std::vector<std::size_t>& ways);
  static FileState Build(const Disk& disk, const std::map<std::uint64_t, DataChoice>& data,
                         const std::vector<bool>& names);

  std::map<std::string, std::uint64_t> initialNames_;
  std::map<std::uint64_t, std::string> initialContents_;
  std::vector<FileOperation> operations_;
};
