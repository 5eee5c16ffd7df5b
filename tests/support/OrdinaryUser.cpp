/*
 * Lets tests started as root run code as the user nobody, in a child process, so that the parent
 * keeps its rights. The constructor tries the switch once and then hands the folder over; Run
 * forks, switches and brings the result back through the exit status. For other users Run only
 * forks.
 */
#include "support/OrdinaryUser.h"

#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

namespace {

// The group goes first: after setuid the process is no longer root and may not change its group.
bool Become(const std::pair<uid_t, gid_t>& user) { return ::setgid(user.second) == 0 && ::setuid(user.first) == 0; }

}  // namespace

OrdinaryUser::OrdinaryUser(const std::string& folder) {
  if (::geteuid() != 0) return;
  const passwd* nobody = ::getpwnam("nobody");
  if (!nobody) {
    why_ = "there is no user nobody";
    return;
  }
  // Copied at once, because getpwnam returns storage that a later call may overwrite.
  const std::pair<uid_t, gid_t> user{nobody->pw_uid, nobody->pw_gid};
  // Set before the trial run, since Run switches only when user_ is filled. It stays set if the
  // trial fails, so Unusable has to be asked first.
  user_ = user;
  if (Run([] { return 0; }) != 0) {
    why_ = "root may not become nobody here";
    return;
  }
  namespace fs = std::filesystem;
  std::error_code error;
  for (auto it = fs::recursive_directory_iterator(folder, error); !error && it != fs::recursive_directory_iterator();
       it.increment(error))
    if (::chown(it->path().c_str(), user.first, user.second) != 0) why_ = "cannot hand the folder over";
  // The iterator visits what is in the folder but not the folder itself.
  if (error || ::chown(folder.c_str(), user.first, user.second) != 0) why_ = "cannot hand the folder over";
}

int OrdinaryUser::Run(const std::function<int()>& body) const {
  const pid_t pid = ::fork();
  // _exit skips the exit handlers and buffered output copied from the parent, which would
  // otherwise take effect twice. 255 stands for a failed switch, so a body run as nobody cannot
  // return it as a result of its own.
  if (pid == 0) ::_exit(user_ && !Become(*user_) ? 255 : body());
  int status = 0;
  if (pid < 0) return -1;
  while (::waitpid(pid, &status, 0) < 0)
    if (errno != EINTR) return -1;
  if (!WIFEXITED(status) || (user_ && WEXITSTATUS(status) == 255)) return -1;
  return WEXITSTATUS(status);
}
