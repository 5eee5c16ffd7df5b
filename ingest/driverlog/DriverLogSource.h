#pragma once
// The Windows dial-up driver's log as a source of connections: stored as "driver",
// the default, and found where the data folder holds a Windows set-up.
#include "ingest/ConnectionSource.h"
#include "platform/FileSystem.h"
#include "platform/SystemInfo.h"
#include "platform/Translation.h"

inline constexpr const char* kDriverLogSourceKey = "driver";

class DriverLogSource final : public ConnectionSource {
 public:
  DriverLogSource(FileSystem& fs, SystemInfo& system) : fs_(fs), system_(system) {}

  const char* Key() const override { return kDriverLogSourceKey; }
  const char* Name() const override { return TR_NOOP("Sources", "Windows dial-up driver log"); }
  const char* Id() const override { return "DriverLog"; }
  // The driver logs only while the adapter's "Logging" is on.
  const char* WhyNoLoggingSwitch() const override { return nullptr; }
  std::optional<FoundSource> Find() override;
  ImportResult Import(const ConnectionSourceSettings& settings) override;

 private:
  FileSystem& fs_;
  SystemInfo& system_;
};
