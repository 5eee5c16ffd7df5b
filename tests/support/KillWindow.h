#pragma once
// Kills a process at random instants of its run so that the kills land inside its
// work whatever the machine's load: every other kill stops the process until it
// shows its work under way, and comes there or a random part of a window later, a
// window that narrows each time the kill came after the process ended. The others
// fall anywhere from the process's start on. Only a kill that left the evidence of
// interrupted work counts as one inside it, so a loaded machine makes the test
// longer, never wrong.
#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>

class KillWindow {
 public:
  // took: one undisturbed run, start and clean-up included.
  KillWindow(std::chrono::microseconds took, std::uint32_t seed);

  enum class Landed { BeforeWork, InsideWork, AfterWork };
  // Runs argv and kills it. begun tells whether the files show the work begun;
  // interrupted, after the kill, whether they show it left half done.
  Landed Kill(const std::vector<std::string>& argv, const std::function<bool()>& interrupted,
              const std::function<bool()>& begun);

  int inside = 0;  // kills that landed inside the work
  int before = 0, after = 0;
  // "N of M kills inside the work, B before it, A after it; window W us"
  std::string Summary() const;

 private:
  // Stops the process again and again until, stopped, it shows its work interrupted;
  // nothing then. When it ends first it is reaped, and its exit status is given.
  std::optional<int> StopAtWork(pid_t pid, const std::function<bool()>& interrupted) const;

  std::chrono::microseconds whole_, window_;
  std::mt19937 random_;
  int kills_ = 0;
};
