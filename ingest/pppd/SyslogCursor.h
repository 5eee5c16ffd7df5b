#pragma once
// How far pppd's syslog files were read: the file, the offset after the last
// whole line, and a checksum of the bytes before it, by which the place is found
// again after the file was renamed (rotated), copied or compressed.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "types/DateTime.h"

struct SyslogCursor {
  std::pair<std::uint64_t, std::uint64_t> identity{};  // device and inode
  std::uint64_t offset = 0;
  std::uint64_t windowLength = 0;  // the bytes before offset that the checksum covers
  std::uint64_t checksum = 0;
  std::optional<DateTime> lastTime;  // of the last pppd line read
  // pppd lines read of that second, so that the rest of it is not passed over; or all of them
  static constexpr std::int64_t kWholeSecond = -1;
  std::int64_t lastCount = 0;
  int year = 0, month = 0;  // of the last line without a year; 0 when unknown
  std::string connections;  // what is still open (PppdConnections::Save)

  static std::string Serialize(const SyslogCursor& cursor);
  // Nothing when the text is no cursor of the syslog files.
  static std::optional<SyslogCursor> Parse(std::string_view text);
};
