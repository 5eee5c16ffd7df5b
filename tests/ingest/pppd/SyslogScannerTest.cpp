// The scan of a syslog file: pppd's lines, the kernel's boot lines, and the year
// ends of a log whose lines carry no year.
#include "ingest/pppd/SyslogScanner.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

namespace {

class TextBytes final : public LogBytes {
 public:
  explicit TextBytes(std::string text) : text_(std::move(text)) {}
  std::size_t Read(char* buffer, std::size_t size, FileError& error) override {
    error = FileError::None;
    const std::size_t n = std::min(size, text_.size() - at_);
    std::memcpy(buffer, text_.data() + at_, n);
    at_ += n;
    return n;
  }

 private:
  std::string text_;
  std::size_t at_ = 0;
};

SyslogScan Scan(const std::string& text) {
  TextBytes bytes(text);
  return ScanSyslog(bytes, 0, 0, {});
}

// A boot is no line of pppd: a log that only shows boots holds no pppd (the first
// start must not choose it), yet the boot is told in its place among pppd's lines.
TEST(SyslogScanner, TellsBootsApartFromPppdLines) {
  const SyslogScan bootOnly = Scan(
      "Nov 10 09:00:00 host kernel: [    0.000000] Linux version 6.1.0-26-amd64 (gcc-12)\n"
      "Nov 10 09:00:01 host kernel: [    0.000000] Command line: ro quiet\n");
  EXPECT_TRUE(bootOnly.lines.empty());
  ASSERT_EQ(bootOnly.boots.size(), 1u);

  const SyslogScan both = Scan(
      "Nov 10 08:00:02 host pppd[100]: Connect: ppp0 <--> /dev/ttyUSB0\n"
      "Nov 10 08:30:00 host cron[7]: Linux version is not the kernel's line\n"
      "Nov 10 09:00:00 host kernel: Linux version 6.1.0-26-amd64\n"
      "Nov 10 09:05:00 host pppd[200]: Connect: ppp0 <--> /dev/ttyUSB0\n");
  ASSERT_EQ(both.lines.size(), 2u);
  ASSERT_EQ(both.boots.size(), 1u);
  EXPECT_EQ(both.boots[0].pppdLinesBefore, 1u);
  EXPECT_EQ(both.boots[0].stamp.hour, 9);
}

// The lines of a machine whose clock starts at its first of January are no year end
// once the months come back; a line of Dec 31 after midnight is late, not a new year.
TEST(SyslogScanner, CountsOnlyRealYearEnds) {
  const SyslogScan cmos = Scan(
      "Nov 10 08:00:00 host pppd[1]: Exit.\n"
      "Jan  1 00:00:05 host kernel: Linux version 6.1.0\n"
      "Jan  1 00:00:30 host pppd[2]: Connect: ppp0 <--> /dev/ttyUSB0\n"
      "Nov 10 19:00:02 host systemd-timesyncd[301]: Initial clock synchronization\n"
      "Nov 10 20:00:00 host pppd[2]: Exit.\n");
  EXPECT_EQ(cmos.yearEnds, 0);
  for (const ScannedPppdLine& line : cmos.lines) EXPECT_EQ(line.yearEndsBefore, 0) << line.message;
  ASSERT_EQ(cmos.boots.size(), 1u);
  EXPECT_EQ(cmos.boots[0].yearEndsBefore, 0);

  const SyslogScan late = Scan(
      "Dec 31 23:50:00 host pppd[1]: Connect: ppp0 <--> /dev/ttyUSB0\n"
      "Jan  1 00:00:00 host cron[7]: (root) CMD (run-parts /etc/cron.hourly)\n"
      "Jan  1 00:00:01 host pppd[1]: Sent 1 bytes, received 1 bytes.\n"
      "Dec 31 23:59:59 host pppd[1]: late\n"
      "Jan  1 00:20:00 host pppd[1]: Connection terminated.\n");
  EXPECT_EQ(late.yearEnds, 1);
  ASSERT_EQ(late.lines.size(), 4u);
  EXPECT_EQ(late.lines[0].yearEndsBefore, 0);
  EXPECT_EQ(late.lines[1].yearEndsBefore, 1);
  EXPECT_EQ(late.lines[2].yearEndsBefore, 0);  // of the old year
  EXPECT_EQ(late.lines[3].yearEndsBefore, 1);
}

}  // namespace
