#pragma once
// The links dialtally-recorder records as they happen, from NetworkManager and
// ModemManager, as a source of connections, stored as "networkmanager". The
// recorder stores them; an import only finishes an interrupted store of it.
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

class LiveSource final : public ConnectionSource {
 public:
  LiveSource(FileSystem& fs, SystemInfo& system) : fs_(fs), system_(system) {}

  const char* Key() const override { return kLiveSourceKey; }
  const char* Name() const override { return TR_NOOP("Sources", "NetworkManager (live)"); }
  const char* Id() const override { return "NetworkManager"; }
  const char* WhyNoLoggingSwitch() const override { return kLoggingNotForLive; }
  // Not looked for at the first start yet.
  std::optional<FoundSource> Find() override { return std::nullopt; }
  ImportResult Import(const ConnectionSourceSettings& settings) override;

 private:
  FileSystem& fs_;
  SystemInfo& system_;
};

// Whether a recorder holds the data folder's recorder lock now.
bool IsRecorderRunning(FileSystem& fs, const std::string& programDir);
