/*
 * Formats log lines in one reused buffer and passes finished ones to the sink. Begin writes the
 * time stamp, the public methods append their text behind it, and End adds the line ending, hands
 * the line over and counts it. The sink gets a pointer into that buffer, so it must use or copy
 * the bytes before the next line.
 */
#include "LineWriter.h"

#include <charconv>
#include <cstring>

#include "CivilDate.h"

namespace pppsim {

namespace {

constexpr std::int64_t kDay = 8640000;

inline char* Two(char* p, unsigned v) {
  p[0] = static_cast<char>('0' + v / 10);
  p[1] = static_cast<char>('0' + v % 10);
  return p + 2;
}

inline char* Copy(char* p, std::string_view s) {
  std::memcpy(p, s.data(), s.size());
  return p + s.size();
}

// Fills from the right and keeps leading zeros: 0x0a000001 becomes "0a000001".
inline char* Hex8(char* p, std::uint32_t v) {
  static constexpr char kDigits[] = "0123456789abcdef";
  for (int i = 7; i >= 0; --i) {
    p[i] = kDigits[v & 0xf];
    v >>= 4;
  }
  return p + 8;
}

}  // namespace

LineWriter::LineWriter(LineSink& sink, std::int64_t firstDay, std::uint64_t lineLimit)
    : sink_(sink), firstDay_(firstDay), limit_(lineLimit) {}

char* LineWriter::Begin(std::int64_t t) {
  const std::int64_t day = t / kDay;
  // The date part only changes once a day, so it is formatted lazily.
  if (day != cachedDay_) {
    const CivilDate d = CivilFromDays(firstDay_ + day);
    char* p = Two(line_, d.month);
    *p++ = '-';
    p = Two(p, d.day);
    *p++ = '-';
    p = Two(p, static_cast<unsigned>(d.year / 100));
    p = Two(p, static_cast<unsigned>(d.year % 100));
    *p = ' ';
    cachedDay_ = day;
  }
  const auto rem = static_cast<unsigned>(t % kDay);
  // Skips the 11 characters of "MM-DD-YYYY " that stay in the buffer from the day's first line.
  char* p = line_ + 11;
  // A remainder of 4523467 hundredths gives 12:33:54.67.
  p = Two(p, rem / 360000);
  *p++ = ':';
  p = Two(p, rem / 6000 % 60);
  *p++ = ':';
  p = Two(p, rem / 100 % 60);
  *p++ = '.';
  p = Two(p, rem % 100);
  return Copy(p, " - ");
}

void LineWriter::End(char* p) {
  // A limit of 0 means no limit; past a set one the line is dropped and not counted.
  if (Exhausted()) return;
  *p++ = '\r';
  *p++ = '\n';
  sink_.Put(line_, static_cast<std::size_t>(p - line_));
  ++written_;
}

void LineWriter::Text(std::int64_t t, std::string_view message) { End(Copy(Begin(t), message)); }

void LineWriter::Number(std::int64_t t, std::string_view label, std::int64_t value) {
  char* p = Copy(Begin(t), label);
  *p++ = ' ';
  // A 64-bit value takes at most 20 characters, so 24 always suffice.
  End(std::to_chars(p, p + 24, value).ptr);
}

void LineWriter::Address(std::int64_t t, std::string_view label, std::uint32_t ip) {
  char* p = Hex8(Copy(Begin(t), label), ip);
  *p++ = '.';
  End(p);
}

void LineWriter::AddressChange(std::int64_t t, std::string_view label, std::uint32_t from, std::uint32_t to) {
  char* p = Hex8(Copy(Begin(t), label), from);
  p = Hex8(Copy(p, " to "), to);
  *p++ = '.';
  End(p);
}

}  // namespace pppsim
