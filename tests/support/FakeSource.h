/*
 * Plays a connection source whose answers are fixed and whose use is recorded: Find counts its
 * calls and returns the result given at construction, while Import keeps the settings it was
 * passed and reports success with zero events.
 */
#pragma once
// A source of connections that reads nothing, for tests of what the list drives.
#include <optional>
#include <string>
#include <vector>

#include "ingest/ConnectionSource.h"

class FakeSource final : public ConnectionSource {
 public:
  FakeSource(std::string key, std::string name, std::string id, std::optional<FoundSource> found = std::nullopt)
      : key_(std::move(key)), name_(std::move(name)), id_(std::move(id)), found_(std::move(found)) {}

  // The pointer leads into key_, so it is valid only while this object lives.
  const char* Key() const override { return key_.c_str(); }
  const char* Name() const override { return name_.c_str(); }
  const char* Id() const override { return id_.c_str(); }
  const char* WhyNoLoggingSwitch() const override { return "It logs by itself."; }
  std::optional<FoundSource> Find() override {
    ++searched;
    return found_;
  }
  ImportResult Import(const ConnectionSourceSettings& settings) override {
    imported.push_back(settings);
    return {true, 0};
  }

  int searched = 0;
  std::vector<ConnectionSourceSettings> imported;

 private:
  std::string key_, name_, id_;
  std::optional<FoundSource> found_;
};
