#pragma once
// LineTimeParser's answer in ParseLineTime's form, so the two compare directly.
#include <optional>
#include <string_view>

#include "ingest/driverlog/LineTimeParser.h"
#include "types/DateTime.h"

inline std::optional<DateTime> LineTimeParsed(LineTimeParser& parser, std::string_view line) {
  DateTime time;
  if (!parser.Parse(line, time)) return std::nullopt;
  return time;
}
