/*
 * Writes a made-up system log of pppd sessions, mixed with lines of other programs, in one of
 * several log formats. Builder turns the settings into entries and sorts them by time;
 * GeneratePppdLog then splits the sorted list into rotated files, and Format renders each entry.
 * The random choices come from one generator seeded by the settings, so adding, removing or
 * reordering a draw changes what follows it.
 */
#include "PppdSim.h"

#include <zlib.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <stdexcept>
#include <vector>

#include "CivilDate.h"
#include "Rng.h"

namespace pppsim {
namespace {

// An entry with an empty program is a noise line, whose message already carries its own program
// name; Format tests for this.
struct Entry {
  std::int64_t time;  // seconds since 1970-01-01 in local wall-clock time
  std::int64_t order;
  std::string program;
  std::int64_t pid;
  std::string message;
};

constexpr const char* kNoise[] = {
    "kernel: [ 8812.114] usb 1-1: new high-speed USB device number 5 using xhci_hcd",
    "CRON[2211]: (root) CMD (command -v debian-sa1 > /dev/null && debian-sa1 1 1)",
    "NetworkManager[612]: <info>  [1731254400.1] device (ppp0): state change: activated",
    "systemd[1]: Started Daily apt download activities.",
    "ModemManager[540]: <info>  modem #0 state changed (registered -> connected)",
    "chat[4410]: send (ATDT*99#^M)",
    "dnsmasq[901]: reading /etc/resolv.conf",
};

class Builder {
 public:
  explicit Builder(const PppdSettings& s) : s_(s), rng_(s.seed) {}

  std::vector<Entry> Build() {
    // The last day is included, hence the + 1: equal first and last days span 86400 seconds.
    const std::int64_t first = s_.firstDay * 86400, span = (s_.lastDay - s_.firstDay + 1) * 86400;
    const std::uint64_t n = std::max<std::uint64_t>(s_.connections, 1);
    std::int64_t pid = 300 + static_cast<std::int64_t>(rng_.Below(1000));
    for (std::uint64_t i = 0; i < s_.connections; ++i) {
      // Each connection gets an equal slot of the span. Four connections on one day have slots of
      // 21600 seconds, so the start is drawn from 0 to 7200 seconds into the slot and the length
      // from 60 to 7200.
      const std::int64_t slot = span / static_cast<std::int64_t>(n);
      const std::int64_t start = first + slot * static_cast<std::int64_t>(i) + rng_.Between(0, slot / 3);
      // The upper bound is at least 61, so the range stays valid when many connections make the
      // slots tiny.
      const std::int64_t length = rng_.Between(60, std::max<std::int64_t>(61, std::min<std::int64_t>(slot / 2, 7200)));
      pid += 1 + static_cast<std::int64_t>(rng_.Below(40));
      // The failed attempt ends 569 seconds before start, ahead of the connection's first line. It
      // uses the current pid, and the increment leaves the next one to the connection.
      if (rng_.PerMille(60)) FailedDial(start - 600, pid++);
      // Now and then a second link is up at the same time.
      const bool second = rng_.PerMille(100);
      Connection(start, length, pid, "ppp0", i);
      // The second link starts a quarter into the first and lasts half as long, so it lies within
      // it. Passing i + 1 gives it the other message order.
      if (second) Connection(start + length / 4, length / 2, pid + 500, "ppp1", i + 1);
    }
    // Noise goes into a copy, because adding to entries_ while looping over it would invalidate
    // the loop. The braces also fix the order of the two draws: first the delay, then the text.
    std::vector<Entry> all = entries_;
    for (const Entry& e : entries_)
      for (unsigned k = 0; k < s_.noise; ++k)
        all.push_back(
            {e.time + static_cast<std::int64_t>(rng_.Below(30)), 0, "", 0, kNoise[rng_.Below(std::size(kNoise))]});
    // The sort must be stable: many lines of a connection share one second, and their order, such
    // as the time before the byte counts, carries meaning.
    std::stable_sort(all.begin(), all.end(), [](const Entry& a, const Entry& b) { return a.time < b.time; });
    return all;
  }

 private:
  void Pppd(std::int64_t time, std::int64_t pid, std::string message) {
    entries_.push_back({time, static_cast<std::int64_t>(entries_.size()), "pppd", pid, std::move(message)});
  }

  void FailedDial(std::int64_t t, std::int64_t pid) {
    Pppd(t, pid, "pppd 2.4.9 started by root, uid 0");
    Pppd(t + 30, pid, "Connect script failed");
    Pppd(t + 31, pid, "Exit.");
  }

  // The duration comes in tenths of a minute, rounded down by the caller: 754 seconds give 7540 /
  // 60 = 125, printed as "12.5 minutes."
  void Block(std::int64_t t, std::int64_t pid, std::int64_t minutesTenths, std::uint64_t sent, std::uint64_t received) {
    Pppd(t, pid,
         "Connect time " + std::to_string(minutesTenths / 10) + "." + std::to_string(minutesTenths % 10) + " minutes.");
    Pppd(t, pid, "Sent " + std::to_string(sent) + " bytes, received " + std::to_string(received) + " bytes.");
  }

  void Connection(std::int64_t start, std::int64_t length, std::int64_t pid, const std::string& link,
                  std::uint64_t index) {
    const bool newer = index % 2 == 0;  // pppd 2.4.x/2.5 print the counts first, 2.3 after
    Pppd(start - 5, pid, newer ? "pppd 2.4.9 started by root, uid 0" : "pppd 2.3.11 started by root, uid 0");
    Pppd(start, pid, "Connect: " + link + " <--> /dev/ttyUSB" + std::to_string(index % 3));
    Pppd(start + 2, pid, "local  IP address 10.64.64." + std::to_string(64 + index % 100));
    Pppd(start + 2, pid, "remote IP address 10.112.112.112");
    const std::uint64_t rate = 200 + rng_.Below(20000);  // bytes a second
    std::uint64_t received = rate * static_cast<std::uint64_t>(length);
    if (rng_.PerMille(10)) received += std::uint64_t{5} << 30;  // a long mobile session beyond 4 GB
    const std::uint64_t sent = received / (5 + rng_.Below(20));
    const std::int64_t end = start + length;
    if (newer && rng_.PerMille(80)) {
      // The network phase went down and up again: two blocks, each from the last.
      const std::int64_t mid = start + length / 2;
      Block(mid, pid, (mid - start) * 10 / 60, sent / 2, received / 2);
      Pppd(mid, pid, "IPCP terminated by peer");
      // The second block takes the remainder, so the halves add up to the total for odd counts
      // too: 7 bytes split into 3 and 4.
      Block(end, pid, (end - mid) * 10 / 60, sent - sent / 2, received - received / 2);
    } else if (newer) {
      Block(end, pid, length * 10 / 60, sent, received);
      if (rng_.PerMille(50)) Block(end, pid, length * 10 / 60, sent, received);  // printed twice
    }
    Pppd(end, pid, "Connection terminated.");
    // The older style prints its counts after "Connection terminated.", so a reader cannot take
    // that line as the end of the session's data.
    if (!newer) Block(end, pid, length * 10 / 60, sent, received);
    Pppd(end + 1, pid, "Modem hangup");
    Pppd(end + 1, pid, "Exit.");
  }

  // A reference, so the settings must outlive the builder.
  const PppdSettings& s_;
  Rng rng_;
  std::vector<Entry> entries_;
};

std::tm Civil(std::int64_t t) {
  // Subtracting 86399 makes the division round down for times before 1970: -1 falls on day -1 and
  // becomes 23:59:59.
  const CivilDate d = CivilFromDays(t >= 0 ? t / 86400 : (t - 86399) / 86400);
  const std::int64_t s = t - DaysFromCivil(d) * 86400;
  std::tm tm{};
  tm.tm_year = d.year - 1900;
  tm.tm_mon = static_cast<int>(d.month) - 1;
  tm.tm_mday = static_cast<int>(d.day);
  tm.tm_hour = static_cast<int>(s / 3600);
  tm.tm_min = static_cast<int>(s / 60 % 60);
  tm.tm_sec = static_cast<int>(s % 60);
  // Adding 11, which is 4 + 7, makes day 0 give 4, the index of "Thu" in kDays, and keeps the sum
  // positive for negative days.
  tm.tm_wday = static_cast<int>((DaysFromCivil(d) % 7 + 11) % 7);  // 1970-01-01 was a Thursday
  return tm;
}

// The index changes only the fractions of a second and the monotonic stamp, so the formats without
// them ignore it.
std::string Format(const Entry& e, PppdFormat format, std::uint64_t index) {
  const std::tm tm = Civil(e.time);
  static const char* const kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                        "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  static const char* const kDays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
  const std::string tag = e.program.empty() ? e.message : e.program + "[" + std::to_string(e.pid) + "]: " + e.message;
  char stamp[64];
  switch (format) {
    case PppdFormat::Syslog:
      std::snprintf(stamp, sizeof stamp, "%s %2d %02d:%02d:%02d", kMonths[tm.tm_mon], tm.tm_mday, tm.tm_hour, tm.tm_min,
                    tm.tm_sec);
      return std::string(stamp) + " dialbox " + tag + "\n";
    case PppdFormat::Iso:
      // The fraction is derived from the index to vary between lines: index 2 gives 15838, printed
      // as .015838.
      std::snprintf(stamp, sizeof stamp, "%04d-%02d-%02dT%02d:%02d:%02d.%06u+00:00", tm.tm_year + 1900, tm.tm_mon + 1,
                    tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec, static_cast<unsigned>(index * 7919 % 1000000));
      return std::string(stamp) + " dialbox " + tag + "\n";
    case PppdFormat::OpenWrt:
      std::snprintf(stamp, sizeof stamp, "%s %s %2d %02d:%02d:%02d %04d", kDays[tm.tm_wday], kMonths[tm.tm_mon],
                    tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec, tm.tm_year + 1900);
      return std::string(stamp) + (e.program.empty() ? " daemon.info " : " daemon.notice ") + tag + "\n";
    case PppdFormat::JournalExport: {
      // mktime may change its argument, so it gets a copy; -1 lets it work out daylight saving
      // time from the process's time zone.
      std::tm local = tm;
      local.tm_isdst = -1;
      const std::int64_t utc = static_cast<std::int64_t>(std::mktime(&local));
      // The journal keeps program and text in separate fields, so a noise line is taken apart
      // here: "CRON[2211]: (root) ..." gives the program "CRON" and a message that starts at
      // "(root)".
      const std::string program = e.program.empty() ? e.message.substr(0, e.message.find_first_of("[:")) : e.program;
      const auto colon = e.message.find(": ");
      const std::string message =
          e.program.empty() && colon != std::string::npos ? e.message.substr(colon + 2) : e.message;
      // The stamp is in microseconds, and the index keeps neighbouring entries of the same second
      // apart. The empty line at the end closes the entry.
      return "__REALTIME_TIMESTAMP=" + std::to_string(utc * 1000000 + static_cast<std::int64_t>(index % 1000)) +
             "\n__MONOTONIC_TIMESTAMP=" + std::to_string(1000000 + index) +
             "\n_BOOT_ID=6b1b5f3a0c9a4c43a5b0b6c1d3e2f401\n_HOSTNAME=dialbox\n_TRANSPORT=syslog\nPRIORITY=5\n"
             "SYSLOG_IDENTIFIER=" +
             program + "\n_COMM=" + program.substr(0, 15) +
             "\n_UID=0\n_PID=" + std::to_string(e.program.empty() ? 1 : e.pid) + "\nMESSAGE=" + message + "\n\n";
    }
  }
  return {};
}

void WritePlain(const std::string& path, const std::string& text) {
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) throw std::runtime_error("cannot write " + path);
  const bool ok = std::fwrite(text.data(), 1, text.size(), f) == text.size();
  // fclose comes first in the condition so that the file is closed even after a short write; it
  // can also report an error from the final flush.
  if (std::fclose(f) != 0 || !ok) throw std::runtime_error("cannot write " + path);
}

void WriteGzip(const std::string& path, const std::string& text) {
  gzFile f = gzopen(path.c_str(), "wb");
  if (!f) throw std::runtime_error("cannot write " + path);
  // gzwrite returns 0 for an error and also for no data, so empty text skips the call.
  const bool ok = text.empty() || gzwrite(f, text.data(), static_cast<unsigned>(text.size())) > 0;
  if (gzclose(f) != Z_OK || !ok) throw std::runtime_error("cannot write " + path);
}

}  // namespace

void GeneratePppdLog(const PppdSettings& s) {
  const std::vector<Entry> entries = Builder(s).Build();
  // A journal export is always one file; the other formats get the current log plus one file for
  // each rotation.
  const std::size_t parts = s.format == PppdFormat::JournalExport ? 1 : s.rotations + 1;
  // Integer bounds share out the entries without gaps or overlaps: 10 entries in 3 parts give 0-3,
  // 3-6 and 6-10, each end excluded.
  for (std::size_t part = 0; part < parts; ++part) {
    // Oldest part first: out.N.gz ... out.2.gz, out.1, out.
    const std::size_t from = entries.size() * part / parts, to = entries.size() * (part + 1) / parts;
    std::string text;
    // i counts across all parts, so the derived fractions do not restart with each file.
    for (std::size_t i = from; i < to; ++i) text += Format(entries[i], s.format, i);
    // With two rotations the ages run 2, 1, 0, giving out.2.gz, out.1 and out when s.out is "out".
    const std::size_t age = parts - 1 - part;
    if (age == 0) WritePlain(s.out, text);
    else if (age == 1) WritePlain(s.out + ".1", text);
    else WriteGzip(s.out + "." + std::to_string(age) + ".gz", text);
  }
}

}  // namespace pppsim
