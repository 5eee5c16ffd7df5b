#pragma once
// The links dialtally-recorder records as they happen, from NetworkManager and
// ModemManager, as a source of connections, stored as "networkmanager". The
// recorder stores them; an import only finishes an interrupted store of it.
#include <functional>
#include <memory>
#include <string>

#include "ingest/ConnectionSource.h"
#include "platform/FileSystem.h"
#include "platform/SystemInfo.h"
#include "platform/Translation.h"

inline constexpr const char* kLiveSourceKey = "networkmanager";
// Shown through Tr("Sources", ...).
inline constexpr const char* kLoggingNotForLive =
    TR_NOOP("Sources",
            "dialtally-recorder stores NetworkManager's connections as they happen; there is no logging to switch on "
            "or off.");
// What the logging indicator's click and the logging command say, by whether a recorder runs.
inline constexpr const char* kRecorderRunningText =
    TR_NOOP("Sources", "dialtally-recorder is running and stores NetworkManager's connections as they happen.");
inline constexpr const char* kRecorderStoppedText =
    TR_NOOP("Sources",
            "dialtally-recorder is not running, so no connection of NetworkManager is stored. To start it now and at "
            "every login, run:\r\rsystemctl --user enable --now dialtally-recorder");
// The first start's offer, when NetworkManager runs and pppd has logged nothing.
inline constexpr const char* kLiveSourceOffer =
    TR_NOOP("Sources",
            "NetworkManager is running, and pppd has logged no connection. Count NetworkManager's metered links "
            "with dialtally-recorder?\r\rTo start the recorder now and at every login, run:\r\rsystemctl --user "
            "enable --now dialtally-recorder");
inline constexpr const char* kLiveChosenText = TR_NOOP("Sources", "Connections are read from dialtally-recorder.");

class LiveSource final : public ConnectionSource {
 public:
  // networkManagerRunning: the first start offers this source (NetworkManager's name is
  // owned on the system bus; the window's side asks the bus).
  LiveSource(FileSystem& fs, SystemInfo& system, bool networkManagerRunning = false)
      : fs_(fs), system_(system), networkManagerRunning_(networkManagerRunning) {}

  const char* Key() const override { return kLiveSourceKey; }
  const char* Name() const override { return TR_NOOP("Sources", "NetworkManager (live)"); }
  const char* Id() const override { return "NetworkManager"; }
  const char* WhyNoLoggingSwitch() const override { return kLoggingNotForLive; }
  // Offered, not taken at once: nothing is stored until the user starts the recorder.
  std::optional<FoundSource> Find() override;
  ImportResult Import(const ConnectionSourceSettings& settings) override;

 private:
  FileSystem& fs_;
  SystemInfo& system_;
  bool networkManagerRunning_;
};

// Whether a recorder holds the data folder's recorder lock now: a non-blocking try of
// the lock, released at once (a recorder starting meanwhile tries again, TakeRecorderLock).
bool IsRecorderRunning(FileSystem& fs, const std::string& programDir);

// The lock of the one recorder that writes into the folder; nothing when it is not taken
// (Busy: another recorder holds it). IsRecorderRunning holds the lock for an instant, so
// a busy lock is tried again after each pause(), a few times, before it counts as held.
std::unique_ptr<FileLock> TakeRecorderLock(FileSystem& fs, const std::string& programDir, FileError& error,
                                           const std::function<void()>& pause);
inline constexpr int kRecorderLockTries = 10;
