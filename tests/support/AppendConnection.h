#pragma once
// One connection appended to a session log as the Windows 98 driver's events give
// it: the start, both byte counts and the end.
#include <cstdint>
#include <string>

#include "platform/FileSystem.h"
#include "store/EventFile.h"
#include "types/DateTime.h"
#include "types/EventCodes.h"
#include "types/LogEvent.h"

inline FileError AppendConnection(FileSystem& fs, const std::string& log, DateTime start, int seconds, int transmitted,
                                  int received) {
  FileError error = FileError::None;
  auto out = EventAppender::Open(fs, log, error);
  if (!out) return error == FileError::None ? FileError::Other : error;
  const auto code = [](int c) { return static_cast<std::int16_t>(c + DIALECT2_OFFSET); };
  const DateTime end{start.seconds + seconds};
  out->Append(LogEvent{start, code(EV_IPCP_STARTED), 0});
  out->Append(LogEvent{end, code(EV_BYTES_TRANSMITTED), transmitted});
  out->Append(LogEvent{end, code(EV_BYTES_RECEIVED), received});
  out->Append(LogEvent{end, code(EV_LOG_CLOSED), 0});
  return out->Commit();
}
