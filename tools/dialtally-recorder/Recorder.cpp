/*
 * Turns bus signals, timers and settings changes into one round: Read resumes the session log,
 * follows the settings, scans the links, checkpoints when due and arms the next timer. The four
 * timers all end in Read, so unstored_ and lastCheckpoint_ change on that path alone. No link is
 * scanned or stored until Resume has succeeded. Stop does a last reading and checkpoint outside
 * the round.
 */
#include "Recorder.h"

#include <time.h>

#include <algorithm>
#include <iostream>

#include "platform/linux/SystemClock.h"

namespace {
using std::chrono::milliseconds;
using std::chrono::seconds;

constexpr seconds kIdle{60};
constexpr milliseconds kRetry{1000};
// How often NetworkManager renews the statistics it is asked for, at most: a checkpoint
// then stores counts at most this old.
constexpr int kMaxRefreshSeconds = 10;

std::vector<std::string> Keys(const std::vector<LiveLink>& links) {
  std::vector<std::string> keys;
  keys.reserve(links.size());
  for (const LiveLink& l : links) keys.push_back(l.key);
  std::sort(keys.begin(), keys.end());
  return keys;
}
}  // namespace

Recorder::Recorder(sd_event* event, FileSystem& fs, SystemInfo& system, SettingsFile& file,
                   const RecorderSettings& settings, std::string bootId)
    : file_(file),
      recorder_(fs, system),
      watcher_(event, settings.choices,
               static_cast<unsigned>(std::min(settings.checkpointSeconds, kMaxRefreshSeconds)) * 1000,
               [this] {
                 // While soon_ is pending, further signals add nothing, so a burst costs one
                 // reading.
                 if (!soon_.Active()) soon_.Start(milliseconds(0), milliseconds(1));
               }),
      bootId_(std::move(bootId)),
      checkpointSeconds_(settings.checkpointSeconds),
      soon_(event, [this] { Read(); }),
      reading_(event, [this] { Read(); }),
      idle_(event, [this] { Read(); }),
      retry_(event, [this] { Read(); }) {}

Moment Recorder::Now() const {
  timespec steady{};
  // Boot time does not jump when the wall clock is set and runs on through suspend, so intervals
  // are measured with it.
  clock_gettime(CLOCK_BOOTTIME, &steady);
  return {SystemClock().Now(), static_cast<std::int64_t>(steady.tv_sec)};
}

void Recorder::Start() { Read(); }

void Recorder::Read() {
  if (!recorder_.Resumed()) {
    const StoreOutcome resumed = recorder_.Resume(bootId_);
    Tell(recorder_.TakeNotes());
    if (resumed != StoreOutcome::Stored) {
      if (resumed == StoreOutcome::Failed) std::cerr << "dialtally-recorder: the session log cannot be read\n";
      retry_.Start(kRetry, milliseconds(50));
      return;
    }
    lastCheckpoint_ = Now().steadySeconds;
  }
  FollowSettings();
  if (!watcher_.Connected() && watcher_.Connect()) std::cerr << "dialtally-recorder: watching the system bus\n";
  const std::vector<std::string> before = Keys(recorder_.Links().Open());
  const std::size_t endedBefore = recorder_.Links().Ended().size();
  const Moment now = ReadLinks();
  const std::vector<std::string> after = Keys(recorder_.Links().Open());
  // The keys alone would miss a link that ended and came back under the same key; the number of
  // ended links shows it.
  const bool changed = after != before || recorder_.Links().Ended().size() != endedBefore;
  // One line for each link that comes up or goes down, for the journal.
  for (const std::string& key : after)
    if (!std::binary_search(before.begin(), before.end(), key)) Tell({key + ": up"});
  for (const std::string& key : before)
    if (!std::binary_search(after.begin(), after.end(), key)) Tell({key + ": down"});
  // With an interval of 60 and the last checkpoint at 1000, a reading at 1059 stores nothing
  // unless a link changed or the last store failed; one at 1060 does.
  if (changed || unstored_ || now.steadySeconds - lastCheckpoint_ >= checkpointSeconds_) Checkpoint();
  Tell(recorder_.TakeNotes());
  Schedule();
}

Moment Recorder::ReadLinks() {
  LinkScan scan = watcher_.Scan(recorder_.Links().Open());
  Tell(scan.notes);
  const Moment now = Now();
  recorder_.Links().Update(scan.up, scan.allKnown, now);
  return now;
}

void Recorder::FollowSettings() {
  std::vector<std::string> problems;
  const auto settings = file_.Changed(problems);
  if (!settings) return;
  Tell(problems);
  Tell({"the settings changed; they hold from now on"});
  watcher_.SetChoices(settings->choices);
  // Schedule leaves a running timer alone, so without the stop the old interval would stay in
  // force.
  if (settings->checkpointSeconds != checkpointSeconds_) {
    checkpointSeconds_ = settings->checkpointSeconds;
    reading_.Stop();  // started again at the new interval
  }
}

void Recorder::Checkpoint() {
  const StoreOutcome stored = recorder_.Checkpoint();
  // Said once while it lasts, not at every try.
  if (stored != StoreOutcome::Stored && !unstored_)
    Tell({stored == StoreOutcome::Busy ? "another program holds the session log; the counts wait for it"
                                       : "the session log cannot be written; the counts wait in memory"});
  if (stored == StoreOutcome::Stored && unstored_) Tell({"the counts that waited are stored"});
  // Set only after the messages, which compare the old value with the new outcome.
  unstored_ = stored != StoreOutcome::Stored;
  if (!unstored_) {
    lastCheckpoint_ = Now().steadySeconds;
    retry_.Stop();
    return;
  }
  retry_.Start(kRetry, milliseconds(50));
}

void Recorder::Schedule() {
  // Nothing up: no reading until the bus or the kernel says something, and a look once a
  // minute. A link up: a reading at each checkpoint; its going down is heard.
  if (recorder_.Links().Open().empty()) {
    reading_.Stop();
    if (!idle_.Active()) idle_.Start(kIdle, seconds(1), true);
  } else {
    idle_.Stop();
    const seconds interval(checkpointSeconds_);
    // The division is in whole seconds: 60 gives 3 s, 10 gives 0, which the floor lifts to 1 ms. A
    // running timer is not started again, or frequent signals would keep putting the reading off.
    if (!reading_.Active()) reading_.Start(interval, std::max<milliseconds>(interval / 20, milliseconds(1)), true);
  }
}

bool Recorder::Stop() {
  // Before the log is resumed no link has been taken in, so there is nothing to store.
  if (!recorder_.Resumed()) return true;
  ReadLinks();
  // Calls recorder_ directly: the member Checkpoint would start retry_ and return no outcome.
  const bool stored = recorder_.Checkpoint() == StoreOutcome::Stored;
  Tell(recorder_.TakeNotes());
  return stored;
}

void Recorder::Tell(const std::vector<std::string>& notes) {
  for (const std::string& note : notes) std::cerr << "dialtally-recorder: " << note << "\n";
}
