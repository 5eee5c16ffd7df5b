#pragma once
// The recorder's round: it reads the links when something changed on the bus or an
// interface went away, and at each checkpoint while one is up; it checkpoints when a
// link comes up or goes down and every interval of the settings.
#include <systemd/sd-event.h>

#include <string>

#include "LinkWatcher.h"
#include "SettingsFile.h"
#include "Timer.h"
#include "ingest/live/LiveRecorder.h"

class Recorder {
 public:
  // settings: as read from file at the start; file: read again as it changes.
  Recorder(sd_event* event, FileSystem& fs, SystemInfo& system, SettingsFile& file, const RecorderSettings& settings,
           std::string bootId);
  // Reads where the last run left off and starts watching.
  void Start();
  // A last reading and checkpoint; the links up stay open for the next start.
  // False when it could not be stored.
  bool Stop();

 private:
  void Read();
  // The links as the bus tells them now, taken into the recorder's; when that was.
  Moment ReadLinks();
  void Checkpoint();
  void Tell(const std::vector<std::string>& notes);
  Moment Now() const;
  void Schedule();
  void FollowSettings();

  SettingsFile& file_;
  LiveRecorder recorder_;
  LinkWatcher watcher_;
  std::string bootId_;
  int checkpointSeconds_;
  Timer soon_;                       // coalesces the bus's signals into one reading
  Timer reading_;                    // while a link is up
  Timer idle_;                       // while none is: looks for the bus once a minute
  Timer retry_;                      // the session log was busy
  std::int64_t lastCheckpoint_ = 0;  // steady seconds
  bool unstored_ = false;            // the last checkpoint could not be stored: the next reading tries again
};
