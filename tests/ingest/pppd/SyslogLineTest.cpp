/*
 * Runs one parameterised test over a table of syslog lines in several layouts, among them classic,
 * ISO 8601, RFC 5424, BusyBox and OpenWrt, and over cut or malformed ones. Each row is handed to
 * ParseSyslogLine, and the result is compared with the stamp, program, pid and message written
 * beside it. A line without a year is expected with year 0, so the reader of the stamp has to find
 * the year elsewhere.
 */
#include "ingest/pppd/SyslogLine.h"

#include <gtest/gtest.h>

namespace {

// A refused line needs just its name, text and false: the members after parsed have defaults and
// are not looked at for such a row.
struct Case {
  const char* name;
  std::string line;
  bool parsed;
  SyslogStamp stamp{};
  std::string program{}, message{};
  // Stays 0 for a tag without brackets, as in "pppd: Exit."
  std::int64_t pid = 0;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Case.
// Without it a failure would print the raw bytes of the struct.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class SyslogLineTest : public ::testing::TestWithParam<Case> {};

TEST_P(SyslogLineTest, ReadsTheLine) {
  const Case& c = GetParam();
  const auto line = ParseSyslogLine(c.line);
  // An assertion that ends the test, because the lines below dereference the result.
  ASSERT_EQ(line.has_value(), c.parsed);
  if (!line) return;
  // Compares the zone along with the time: +05:30 is 5 * 60 + 30 = 330 minutes, and -0500 is -300.
  EXPECT_EQ(line->stamp, c.stamp);
  EXPECT_EQ(line->program, c.program);
  EXPECT_EQ(line->pid, c.pid);
  EXPECT_EQ(line->message, c.message);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Formats, SyslogLineTest, ::testing::Values(
    Case{"Classic", "Nov 10 17:02:09 host pppd[485]: Connect: ppp0 <--> /dev/ttyUSB3", true,
         {0, 11, 10, 17, 2, 9}, "pppd", "Connect: ppp0 <--> /dev/ttyUSB3", 485},
    Case{"ClassicDayWithASpace", "Nov  1 07:00:00 box pppd[7]: Exit.\r\n", true, {0, 11, 1, 7, 0, 0}, "pppd", "Exit.", 7},
    Case{"ClassicWithoutPid", "Jan 31 23:59:60 box pppd: Exit.", true, {0, 1, 31, 23, 59, 60}, "pppd", "Exit.", 0},
    Case{"Iso8601", "2024-11-10T17:02:09.123456+01:00 host pppd[485]: Exit.", true,
         {2024, 11, 10, 17, 2, 9, true, 60}, "pppd", "Exit.", 485},
    Case{"Iso8601Utc", "2024-11-10T17:02:09Z host pppd[485]: Exit.", true, {2024, 11, 10, 17, 2, 9, true, 0}, "pppd",
         "Exit.", 485},
    Case{"ShortIso", "2024-11-10T17:02:09+0100 host pppd[485]: Exit.", true, {2024, 11, 10, 17, 2, 9, true, 60},
         "pppd", "Exit.", 485},
    Case{"ShortIsoPrecise", "2024-11-10T17:02:09.123456+05:30 host pppd[485]: Exit.", true,
         {2024, 11, 10, 17, 2, 9, true, 330}, "pppd", "Exit.", 485},
    Case{"ShortIsoWest", "2024-11-10T17:02:09-0500 host pppd[485]: Exit.", true, {2024, 11, 10, 17, 2, 9, true, -300},
         "pppd", "Exit.", 485},
    Case{"Rfc5424", "<30>1 2024-11-10T17:02:09.003-05:00 host pppd 485 - [a b=\"c\"][d] Exit.", true,
         {2024, 11, 10, 17, 2, 9, true, -300}, "pppd", "Exit.", 485},
    Case{"BusyBoxFacility", "Feb 22 23:20:11 host daemon.info pppd[18196]: Exit.", true, {0, 2, 22, 23, 20, 11},
         "pppd", "Exit.", 18196},
    Case{"IsoWithFacility", "2024-11-10T17:02:09Z host daemon.notice pppd[1]: Exit.", true,
         {2024, 11, 10, 17, 2, 9, true, 0}, "pppd", "Exit.", 1},
    Case{"WordWithoutADotIsNoFacility", "Feb 22 23:20:11 host daemon pppd[1]: Exit.", false},
    Case{"ZoneOutOfRange", "2024-11-10T17:02:09+2500 host pppd[1]: Exit.", false},
    Case{"OpenWrt", "Sun Nov 10 17:02:09 2024 daemon.notice pppd[2234]: Exit.", true, {2024, 11, 10, 17, 2, 9},
         "pppd", "Exit.", 2234},
    Case{"CutInTheStamp", "Nov 10 17:02", false},
    Case{"CutInTheTag", "Nov 10 17:02:09 host pppd[48", false},
    Case{"HourOutOfRange", "Nov 10 25:02:09 host pppd[485]: Exit.", false},
    Case{"NoMonth", "Foo 10 17:02:09 host pppd[485]: Exit.", false},
    Case{"PidNotANumber", "Nov 10 17:02:09 host pppd[abc]: Exit.", false},
    Case{"Empty", "", false},
    Case{"BinaryJunk", std::string("\0\xff\x01pppd[1]: \x80", 13), false},
    Case{"Rfc5424WithoutItsParts", "<30>1 2024-11-10T17:02:09Z host", false},
    Case{"IsoWithoutZone", "2024-11-10T17:02:09 host pppd[1]: Exit.", false}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

}  // namespace
