#include "support/Process.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

namespace {

pid_t Spawn(const std::vector<std::string>& argv, int outFd) {
  std::vector<char*> args;
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::dup2(outFd, 1);
    const int devnull = ::open("/dev/null", O_WRONLY);
    ::dup2(devnull, 2);
    ::execv(args[0], args.data());
    ::_exit(127);
  }
  return pid;
}

}  // namespace

int WaitProcess(pid_t pid) {
  if (pid <= 0) return -1;  // a failed start; waitpid would take any child instead
  int status = 0;
  // Only an interrupted wait is tried again: with no such child (a failed fork, a
  // pid already reaped) there is nothing to wait for.
  while (::waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR) return -1;
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

pid_t StartProcess(const std::vector<std::string>& argv) {
  const int devnull = ::open("/dev/null", O_WRONLY);
  const pid_t pid = Spawn(argv, devnull);
  ::close(devnull);
  return pid;
}

ProcessResult RunProcess(const std::vector<std::string>& argv) {
  int pipeFds[2];
  if (::pipe(pipeFds) != 0) return {};
  const pid_t pid = Spawn(argv, pipeFds[1]);
  ::close(pipeFds[1]);
  ProcessResult result;
  char buffer[65536];
  for (;;) {
    const ssize_t n = ::read(pipeFds[0], buffer, sizeof buffer);
    if (n <= 0) break;
    result.out.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(pipeFds[0]);
  result.status = WaitProcess(pid);
  return result;
}
