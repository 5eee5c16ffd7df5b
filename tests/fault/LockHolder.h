#pragma once
// A child process that holds locks on a file until it is released.
#include <sys/types.h>

#include <string>

class LockHolder {
 public:
  // flock, an fcntl record lock on the whole file, or both; the file is created when missing.
  LockHolder(const std::string& path, bool flock, bool recordLock);
  ~LockHolder() { Release(); }
  LockHolder(const LockHolder&) = delete;
  LockHolder& operator=(const LockHolder&) = delete;

  bool Holding() const { return holding_; }
  // True when the holder was still there, holding, until now.
  bool Release();

 private:
  pid_t pid_ = -1;
  int go_ = -1;
  bool holding_ = false;
};
