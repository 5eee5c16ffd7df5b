#pragma once

#include <cstdint>
#include <string_view>

#include "LineSink.h"

namespace pppsim {

// Formats "MM-DD-YYYY HH:MM:SS.hh - message\r\n" lines and stops passing them
// on once the line limit is reached.
class LineWriter {
 public:
  // Times are hundredths of a second since midnight of firstDay.
  LineWriter(LineSink& sink, std::int64_t firstDay, std::uint64_t lineLimit);

  void Text(std::int64_t t, std::string_view message);
  void Number(std::int64_t t, std::string_view label, std::int64_t value);  // "label value"
  void Address(std::int64_t t, std::string_view label, std::uint32_t ip);   // "label xxxxxxxx."
  void AddressChange(std::int64_t t, std::string_view label, std::uint32_t from, std::uint32_t to);

  bool Exhausted() const { return limit_ != 0 && written_ >= limit_; }
  std::uint64_t Written() const { return written_; }

 private:
  char* Begin(std::int64_t t);
  void End(char* p);

  LineSink& sink_;
  std::int64_t firstDay_;
  std::uint64_t limit_;
  std::uint64_t written_ = 0;
  std::int64_t cachedDay_ = -1;
  char line_[256];
};

}  // namespace pppsim
