#include "ingest/driverlog/LineClassifier.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// starts_with, eight bytes a step and inline: the library's call costs more than
// the comparison of these short texts.
bool StartsWith(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  std::size_t i = 0;
  for (; i + 8 <= prefix.size(); i += 8) {
    std::uint64_t a = 0, b = 0;
    std::memcpy(&a, text.data() + i, 8);
    std::memcpy(&b, prefix.data() + i, 8);
    if (a != b) return false;
  }
  for (; i < prefix.size(); ++i)
    if (text[i] != prefix[i]) return false;
  return true;
}

struct Prefix {
  std::string_view dialect1;
  std::string_view dialect2;
  std::int16_t code;
};

// Tested top to bottom; the first prefix the message begins with wins.
constexpr std::array kPrefixes = {
    Prefix{"IPCP : Layer up.", "IPCP : Layer up.", EV_IPCP_UP},
    Prefix{"IPCP : Layer down.", "IPCP : Layer down.", EV_IPCP_DOWN},
    Prefix{"IPCP : Layer started.", "IPCP : Layer started.", EV_IPCP_STARTED},
    Prefix{"Remote access driver log opened.", "Microsoft Dial Up Agapter log opened.", EV_LOG_OPENED},
    Prefix{"Remote access driver log closed.", "Microsoft Dial Up Adapter log closed.", EV_LOG_CLOSED},
    Prefix{"Remote access driver is shutting down.", "Remote access driver is shutting down.", EV_DRIVER_SHUTDOWN},
    Prefix{"LCP : Layer up.", "LCP : Layer up.", EV_LCP_UP},
    Prefix{"LCP : Layer down.", "LCP : Layer down.", EV_LCP_DOWN},
    Prefix{"Bytes Received", "Bytes Received", EV_BYTES_RECEIVED},
    Prefix{"Bytes Transmitted", "Bytes Transmitted", EV_BYTES_TRANSMITTED},
    Prefix{"Bytes Transmittted", "Bytes Transmittted", EV_BYTES_TRANSMITTED},
    Prefix{"Frames Received", "Frames Received", EV_FRAMES_RECEIVED},
    Prefix{"Frames Transmitted", "Frames Transmitted", EV_FRAMES_TRANSMITTED},
    Prefix{"CRC Errors", "CRC Errors", EV_CRC_ERRORS},
    Prefix{"Timeout Errors", "Timeout Errors", EV_TIMEOUT_ERRORS},
    Prefix{"Alignment Errors", "Alignment Errors", EV_ALIGNMENT_ERRORS},
    Prefix{"Overrun Errors", "Overrun Errors", EV_OVERRUN_ERRORS},
    Prefix{"Framing Errors", "Framing Errors", EV_FRAMING_ERRORS},
    Prefix{"Buffer Overrun Errors", "Buffer Overrun Errors", EV_BUFFER_OVERRUN_ERRORS},
    Prefix{"Incomplete Packets", "Incomplete Packets", EV_INCOMPLETE_PACKETS},
    Prefix{"IPCP : Received and accepted IP address of", "IPCP : Received and accepted IP address of", EV_IP_ACCEPTED},
    Prefix{"IPCP : Changing IP address from", "IPCP : Changing IP address from", EV_IP_CHANGING},
    Prefix{"IPCP : IP address is", "IPCP : IP address is", EV_IP_ADDRESS},
};

// Every prefix is at least this long, and is told apart from most others by its
// first byte and the byte at kSecondKey.
constexpr std::size_t kShortestPrefix = 10;
constexpr std::size_t kSecondKey = 7;

// For each value of those two bytes, the prefixes of one dialect that have it, one
// bit each in table order: a message is compared only with the texts it can begin with.
struct PrefixIndex {
  std::array<std::array<std::uint32_t, 256>, 2> first{}, second{};
  constexpr PrefixIndex() {
    for (std::size_t i = 0; i < kPrefixes.size(); ++i) {
      for (std::size_t d = 0; d < 2; ++d) {
        const std::string_view text = d == 0 ? kPrefixes[i].dialect1 : kPrefixes[i].dialect2;
        first[d][static_cast<unsigned char>(text[0])] |= std::uint32_t{1} << i;
        second[d][static_cast<unsigned char>(text[kSecondKey])] |= std::uint32_t{1} << i;
      }
    }
  }
};
static_assert(kPrefixes.size() <= 32);
static_assert(std::all_of(kPrefixes.begin(), kPrefixes.end(), [](const Prefix& p) {
  return p.dialect1.size() >= kShortestPrefix && p.dialect2.size() >= kShortestPrefix;
}));
constexpr PrefixIndex kIndex;

// A field of fixed positions (1-based, inclusive) as a whole number, spaces around it allowed.
std::optional<int> Field(std::string_view line, std::size_t first, std::size_t last) {
  std::string_view f = line.substr(first - 1, last - first + 1);
  while (!f.empty() && f.front() == ' ') f.remove_prefix(1);
  while (!f.empty() && f.back() == ' ') f.remove_suffix(1);
  if (f.empty()) return std::nullopt;
  int value = 0;
  for (char c : f) {
    if (!IsDigit(c)) return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return value;
}

// The common time stamp, every field all digits: month, day, year, hour, minute,
// second as Field reads them, without looking for spaces. False for any other.
bool DigitFields(std::string_view line, std::array<int, 6>& fields) {
  static constexpr std::size_t kStarts[] = {0, 3, 6, 11, 14, 17};
  static constexpr std::size_t kLengths[] = {2, 2, 4, 2, 2, 2};
  for (std::size_t f = 0; f < 6; ++f) {
    int value = 0;
    for (std::size_t i = kStarts[f]; i < kStarts[f] + kLengths[f]; ++i) {
      if (!IsDigit(line[i])) return false;
      value = value * 10 + (line[i] - '0');
    }
    fields[f] = value;
  }
  return true;
}

}  // namespace

std::string_view GetLineMessage(std::string_view line) {
  std::string_view message = line;
  if (line.size() >= 24) {
    // Nearly every line has its dash right there; the search is for the others.
    const std::size_t dash = line[23] == '-' ? 23 : line.find('-', 23);
    if (dash != std::string_view::npos) message = line.substr(dash + 1);
  }
  while (!message.empty() && message.front() == ' ') message.remove_prefix(1);
  while (!message.empty() && message.back() == ' ') message.remove_suffix(1);
  return message;
}

std::optional<DateTime> ParseLineTime(std::string_view line) {
  if (line.size() < 19) return std::nullopt;
  if (std::array<int, 6> f; DigitFields(line, f)) return MakeDateTime(f[2], f[0], f[1], f[3], f[4], f[5]);
  const auto month = Field(line, 1, 2), day = Field(line, 4, 5), year = Field(line, 7, 10);
  const auto hour = Field(line, 12, 13), minute = Field(line, 15, 16), second = Field(line, 18, 19);
  if (!month || !day || !year || !hour || !minute || !second) return std::nullopt;
  // Out-of-range fields (month 13, minute 75) mean a damaged line; it is skipped.
  return MakeDateTime(*year, *month, *day, *hour, *minute, *second);
}

std::int16_t ClassifyLine(std::string_view message, int dialect) {
  if ((dialect != 1 && dialect != 2) || message.size() < kShortestPrefix) return EV_NONE;
  const auto d = static_cast<std::size_t>(dialect - 1);
  std::uint32_t left = kIndex.first[d][static_cast<unsigned char>(message[0])] &
                       kIndex.second[d][static_cast<unsigned char>(message[kSecondKey])];
  for (; left != 0; left &= left - 1) {
    const Prefix& p = kPrefixes[static_cast<std::size_t>(std::countr_zero(left))];
    const std::string_view text = dialect == 1 ? p.dialect1 : p.dialect2;
    if (StartsWith(message, text)) return static_cast<std::int16_t>(p.code + (dialect == 2 ? DIALECT2_OFFSET : 0));
  }
  return EV_NONE;
}

std::int32_t ParseDecimalValue(std::string_view text) {
  std::size_t end = text.size();
  while (end > 0 && !IsDigit(text[end - 1])) --end;
  if (end == 0) return 0;
  std::size_t begin = end;
  while (begin > 0 && IsDigit(text[begin - 1])) --begin;
  std::int64_t value = 0;
  for (std::size_t i = begin; i < end; ++i) {
    value = value * 10 + (text[i] - '0');
    if (value > INT32_MAX) return 0;
  }
  return static_cast<std::int32_t>(value);
}

std::int32_t ParseHexValue(std::string_view text) {
  if (!text.empty() && text.back() == '.') text.remove_suffix(1);
  const std::size_t space = text.rfind(' ');
  if (space != std::string_view::npos) text = text.substr(space + 1);
  if (text.empty() || text.size() > 8) return 0;
  std::uint32_t bits = 0;
  for (char c : text) {
    int digit;
    if (IsDigit(c)) digit = c - '0';
    else if (c >= 'a' && c <= 'f') digit = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F') digit = c - 'A' + 10;
    else return 0;
    bits = bits << 4 | static_cast<std::uint32_t>(digit);
  }
  return static_cast<std::int32_t>(bits);
}
