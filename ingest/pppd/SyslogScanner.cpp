#include "ingest/pppd/SyslogScanner.h"

#include <algorithm>
#include <cstring>
#include <string_view>

namespace {

constexpr std::size_t kChunk = std::size_t{1} << 20;
constexpr std::string_view kProgram = "pppd";
// The kernel's first line at a boot: "kernel: [    0.000000] Linux version 6.1.0 ..."
constexpr std::string_view kBoot = "Linux version ";

// Whether a classic line is the kernel's: "Nov 10 17:02:09 host kernel: ...".
bool IsKernelLine(const char* p, std::size_t n) {
  constexpr std::size_t kHost = 16;
  constexpr std::string_view kKernel = " kernel:";
  if (n <= kHost + kKernel.size()) return false;
  const void* space = std::memchr(p + kHost, ' ', n - kHost - kKernel.size());
  return space && std::memcmp(space, kKernel.data(), kKernel.size()) == 0;
}

// The month of a line that begins with one ("Nov 10 ..."), else 0.
int LeadingMonth(const char* p, std::size_t n) {
  if (n < 4 || p[3] != ' ') return 0;
  static constexpr const char* kNames = "JanFebMarAprMayJunJulAugSepOctNovDec";
  for (int m = 0; m < 12; ++m)
    if (std::memcmp(p, kNames + 3 * m, 3) == 0) return m + 1;
  return 0;
}

class Scanner {
 public:
  Scanner(SyslogScan& scan, int month) : scan_(scan), month_(month) {}

  void Line(const char* p, std::size_t n, bool mayHoldProgram) {
    int month = 0;
    if (n >= 4) {
      // Neighbouring lines mostly share their month.
      if (std::memcmp(p, lastHead_, 4) != 0) {
        std::memcpy(lastHead_, p, 4);
        headMonth_ = LeadingMonth(p, n);
      }
      month = headMonth_;
    }
    bool late = false;  // a line of the old year written just after the new one began
    if (month != 0) {
      const int day = Day(p, n);
      if (month_ != 0 && month <= month_ - 6) {
        // A step back of half a year or more is a new year, not a clock set back...
        ++scan_.yearEnds;
        stepLine_ = scan_.lines.size();
        stepBoot_ = scan_.boots.size();
        stepped_ = true;
        atYearEnd_ = month_ == 12 && day_ == 31 && month == 1 && day == 1;
      } else if (stepped_ && month >= month_ + 6) {
        if (atYearEnd_) {
          late = true;
        } else {
          // ...unless the months come back: the lines between were written by a
          // clock that started at its first of January (a dead CMOS battery).
          --scan_.yearEnds;
          for (std::size_t i = stepLine_; i < scan_.lines.size(); ++i) --scan_.lines[i].yearEndsBefore;
          for (std::size_t i = stepBoot_; i < scan_.boots.size(); ++i) --scan_.boots[i].yearEndsBefore;
          stepped_ = false;
        }
      }
      if (!late) {
        month_ = month;
        day_ = day;
        scan_.lastMonth = month;
        scan_.lastDay = day;
      }
    }
    // A classic line's host ends after its stamp ("Nov 10 17:02:09 "): a kernel line
    // is told by the word after it, without a search through the line.
    const bool mayBeBoot =
        month != 0 && !mayHoldProgram && IsKernelLine(p, n) && memmem(p, n, kBoot.data(), kBoot.size()) != nullptr;
    if (!mayHoldProgram && !mayBeBoot) return;
    const auto line = ParseSyslogLine(std::string_view(p, n));
    if (!line) return;
    const std::int64_t yearEnds = scan_.yearEnds - (late ? 1 : 0);
    if (line->program == kProgram)
      scan_.lines.push_back({line->stamp, line->pid, std::string(line->message), yearEnds});
    else if (mayBeBoot && line->program == "kernel" && line->message.find(kBoot) != std::string_view::npos)
      scan_.boots.push_back({line->stamp, yearEnds, scan_.lines.size()});
  }

 private:
  static int Day(const char* p, std::size_t n) {
    if (n < 6) return 0;
    const char a = p[4], b = p[5];
    if (b < '0' || b > '9') return 0;
    return (a == ' ' ? 0 : (a - '0') * 10) + (b - '0');
  }

  SyslogScan& scan_;
  int month_;
  int day_ = 0;
  bool stepped_ = false;      // a year end was counted in this scan
  bool atYearEnd_ = false;    // and it went from Dec 31 to Jan 1
  std::size_t stepLine_ = 0;  // the first pppd line after it
  std::size_t stepBoot_ = 0;  // and the first boot
  int headMonth_ = 0;
  char lastHead_[4] = {0, 0, 0, 0};
};

}  // namespace

std::uint64_t Checksum(std::string_view bytes) {
  std::uint64_t h = 1469598103934665603ULL;
  for (const char c : bytes) {
    h ^= static_cast<unsigned char>(c);
    h *= 1099511628211ULL;
  }
  return h;
}

SyslogScan ScanSyslog(LogBytes& bytes, std::uint64_t start, int month, std::string tail, std::size_t maxLine) {
  SyslogScan scan;
  scan.end = start;
  Scanner scanner(scan, month);
  std::vector<char> buffer(kChunk + std::min(maxLine, kChunk * 64));
  std::size_t have = 0;   // bytes in buffer; buffer[0] is at offset scan.end
  bool skipping = false;  // inside a line too long to keep
  for (;;) {
    if (have == buffer.size()) {
      // No line end in a full buffer: the line is too long; pass it over.
      scan.end += have;
      have = 0;
      skipping = true;
      tail.clear();
    }
    FileError error = FileError::None;
    const std::size_t n = bytes.Read(buffer.data() + have, buffer.size() - have, error);
    if (error != FileError::None) scan.error = error;
    if (n == 0) break;
    const char* data = buffer.data();
    const std::size_t size = have + n;
    std::size_t pos = 0;
    // Where the next "pppd" is, so that only lines holding it are parsed.
    const auto nextHit = [&](std::size_t from) -> std::size_t {
      const void* hit = memmem(data + from, size - from, kProgram.data(), kProgram.size());
      return hit ? static_cast<std::size_t>(static_cast<const char*>(hit) - data) : size;
    };
    std::size_t hit = nextHit(0);
    for (;;) {
      const void* nl = std::memchr(data + pos, '\n', size - pos);
      if (!nl) break;
      const std::size_t lineEnd = static_cast<std::size_t>(static_cast<const char*>(nl) - data);
      if (skipping) {
        skipping = false;
      } else {
        scanner.Line(data + pos, lineEnd - pos, hit < lineEnd);
      }
      pos = lineEnd + 1;
      if (hit < pos) hit = nextHit(pos);
    }
    // The bytes of whole lines, for the cursor's check.
    const std::size_t keep = std::min(pos, kCursorWindow);
    if (keep == kCursorWindow) tail.assign(data + pos - keep, keep);
    else {
      tail.append(data, pos);
      if (tail.size() > kCursorWindow) tail.erase(0, tail.size() - kCursorWindow);
    }
    scan.end += pos;
    have = size - pos;
    std::memmove(buffer.data(), data + pos, have);
  }
  scan.tail = std::move(tail);
  return scan;
}
