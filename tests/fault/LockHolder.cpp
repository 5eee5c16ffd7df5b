/*
 * Forks a child that takes the requested locks, answers y or n through one pipe and then sleeps on
 * a second pipe until the parent closes its end. The locks last as long as that child does.
 */
#include "fault/LockHolder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

LockHolder::LockHolder(const std::string& path, bool flock, bool recordLock) {
  int ready[2], go[2];
  if (::pipe(ready) != 0 || ::pipe(go) != 0) return;
  pid_ = ::fork();
  if (pid_ == 0) {
    ::close(ready[0]);
    ::close(go[1]);
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT, 0644);
    struct flock whole {};
    whole.l_type = F_WRLCK;
    whole.l_whence = SEEK_SET;
    const bool held = fd >= 0 && (!flock || ::flock(fd, LOCK_EX | LOCK_NB) == 0) &&
                      (!recordLock || ::fcntl(fd, F_SETLK, &whole) == 0);
    const char answer = held ? 'y' : 'n';
    char byte;
    // The read returns when the parent closes its end.
    ::_exit(::write(ready[1], &answer, 1) == 1 && ::read(go[0], &byte, 1) >= 0 ? 0 : 1);
  }
  ::close(ready[1]);
  ::close(go[0]);
  go_ = go[1];
  char answer = 'n';
  holding_ = ::read(ready[0], &answer, 1) == 1 && answer == 'y';
  ::close(ready[0]);
}

bool LockHolder::Release() {
  if (pid_ <= 0) return false;
  // Zero means the child is still running. If it had already ended, this call reaps it and the
  // blocking wait below fails at once instead of hanging.
  const bool alive = ::waitpid(pid_, nullptr, WNOHANG) == 0;
  ::close(go_);
  ::waitpid(pid_, nullptr, 0);
  pid_ = -1;
  return alive && holding_;
}
