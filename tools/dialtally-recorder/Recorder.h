#pragma once
// The recorder's round: it reads the links when something changed on the bus and
// every few seconds while one is up, and checkpoints when a link comes up or goes
// down and every interval of the settings.
#include <QObject>
#include <QTimer>
#include <string>

#include "LinkWatcher.h"
#include "ingest/live/LiveRecorder.h"
#include "ingest/live/RecorderSettings.h"

class Recorder final : public QObject {
  Q_OBJECT

 public:
  Recorder(FileSystem& fs, SystemInfo& system, const RecorderSettings& settings, std::string bootId,
           QObject* parent = nullptr);
  // Reads where the last run left off and starts watching.
  void Start();
  // A last reading and checkpoint; the links up stay open for the next start.
  // False when it could not be stored.
  bool Stop();

 private slots:
  void Read();

 private:
  void Checkpoint();
  void Tell(const std::vector<std::string>& notes);
  Moment Now() const;
  void Schedule();

  LiveRecorder recorder_;
  LinkWatcher watcher_;
  std::string bootId_;
  int checkpointSeconds_;
  QTimer soon_;                // coalesces the bus's signals into one reading
  QTimer reading_;             // while a link is up
  QTimer idle_;                // while none is: looks for the bus once a minute
  QTimer retry_;               // the session log was busy
  qint64 lastCheckpoint_ = 0;  // steady seconds
  bool unstored_ = false;      // the last checkpoint could not be stored: the next reading tries again
};
