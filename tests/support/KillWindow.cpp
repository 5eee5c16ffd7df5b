#include "support/KillWindow.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "support/Process.h"

namespace {

constexpr std::chrono::microseconds kShortest(200);

}  // namespace

KillWindow::KillWindow(std::chrono::microseconds took, std::uint32_t seed)
    : whole_(std::max(took * 5 / 4, kShortest)), window_(whole_), random_(seed) {}

std::optional<int> KillWindow::StopAtWork(pid_t pid, const std::function<bool()>& interrupted) const {
  for (;;) {
    ::kill(pid, SIGSTOP);
    int status = 0;
    while (::waitpid(pid, &status, WUNTRACED) < 0)
      if (errno != EINTR) return -1;
    // Ended before it stopped: reaped here, so its status is told instead.
    if (!WIFSTOPPED(status)) return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    if (interrupted()) return std::nullopt;
    ::kill(pid, SIGCONT);
    ::usleep(100);
  }
}

KillWindow::Landed KillWindow::Kill(const std::vector<std::string>& argv, const std::function<bool()>& interrupted,
                                    const std::function<bool()>& begun) {
  const bool fromStart = kills_++ % 2 == 0;
  const pid_t pid = StartProcess(argv);
  std::optional<int> ended;
  if (fromStart) {
    ::usleep(static_cast<useconds_t>(std::uniform_int_distribution<long>(0, whole_.count())(random_)));
  } else {
    // Each look is taken with the process stopped, so that no load can let its work
    // run on to the end between the look and the kill. Half the kills come at the
    // first sign of the work, the others a random part of the window later.
    ended = StopAtWork(pid, interrupted);
    if (!ended && (kills_ / 2) % 2 == 1) {
      const auto wait = std::uniform_int_distribution<long>(0, window_.count())(random_);
      ::kill(pid, SIGCONT);
      ::usleep(static_cast<useconds_t>(wait));
    }
  }
  if (!ended) ::kill(pid, SIGKILL);
  const bool killed = !ended && WaitProcess(pid) == -1;
  if (killed && interrupted()) {
    ++inside;
    // Inside: the window may be wider, so that kills spread over the whole work.
    if (!fromStart) window_ = std::min(window_ * 9 / 8, whole_);
    return Landed::InsideWork;
  }
  if (killed && !begun()) {
    ++before;
    return Landed::BeforeWork;
  }
  // Ended, or killed in its clean-up: the work takes less time than the window.
  ++after;
  if (!fromStart) window_ = std::max(window_ * 3 / 4, kShortest);
  return Landed::AfterWork;
}

std::string KillWindow::Summary() const {
  return std::to_string(inside) + " of " + std::to_string(inside + before + after) + " kills inside the work, " +
         std::to_string(before) + " before it, " + std::to_string(after) + " after it; window " +
         std::to_string(window_.count()) + " us";
}
