#include "support/KillWindow.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>

#include "support/Process.h"

namespace {

constexpr std::chrono::microseconds kShortest(200);

// Whether the child has ended, without reaping it.
bool Ended(pid_t pid) {
  siginfo_t info{};
  return ::waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOHANG | WNOWAIT) != 0 || info.si_pid == pid;
}

}  // namespace

KillWindow::KillWindow(std::chrono::microseconds took, std::uint32_t seed)
    : whole_(std::max(took * 5 / 4, kShortest)), window_(whole_), random_(seed) {}

bool KillWindow::WaitForWork(pid_t pid, const std::function<bool()>& begun) const {
  for (;;) {
    if (begun()) return true;
    if (Ended(pid)) return begun();
    ::usleep(100);
  }
}

KillWindow::Landed KillWindow::Kill(const std::vector<std::string>& argv, const std::function<bool()>& interrupted,
                                    const std::function<bool()>& begun) {
  const bool fromStart = kills_++ % 2 == 0;
  const pid_t pid = StartProcess(argv);
  if (fromStart || WaitForWork(pid, begun)) {
    const auto span = fromStart ? whole_ : window_;
    ::usleep(static_cast<useconds_t>(std::uniform_int_distribution<long>(0, span.count())(random_)));
  }
  ::kill(pid, SIGKILL);
  const bool killed = WaitProcess(pid) == -1;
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
