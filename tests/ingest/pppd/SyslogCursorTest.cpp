// The syslog files' cursor as the import journal keeps it, across versions.
#include "ingest/pppd/SyslogCursor.h"

#include <gtest/gtest.h>

namespace {

TEST(SyslogCursor, KeepsEveryFieldThroughItsText) {
  SyslogCursor c;
  c.identity = {65024, 10952779};
  c.offset = 925;
  c.windowLength = 900;
  c.checksum = 18322129904653059247u;
  c.lastTime = DateTime{4002654660};
  c.lastCount = 3;
  c.year = 2024;
  c.month = 11;
  c.connections = "pppd-connections 2\nnext 6\n";
  const auto back = SyslogCursor::Parse(SyslogCursor::Serialize(c));
  ASSERT_TRUE(back);
  EXPECT_EQ(back->identity, c.identity);
  EXPECT_EQ(back->offset, c.offset);
  EXPECT_EQ(back->windowLength, c.windowLength);
  EXPECT_EQ(back->checksum, c.checksum);
  EXPECT_EQ(back->lastTime, c.lastTime);
  EXPECT_EQ(back->lastCount, 3);
  EXPECT_EQ(back->year, 2024);
  EXPECT_EQ(back->month, 11);
  EXPECT_EQ(back->connections, c.connections);
}

// A cursor of the version that passed over the whole last second says so, so that
// lines of that second read before are not stored again.
TEST(SyslogCursor, AnOlderCursorHadReadTheWholeLastSecond) {
  const auto c = SyslogCursor::Parse("pppd-syslog 1\n1 2 925 925 77 4002654660 2024 11\n");
  ASSERT_TRUE(c);
  EXPECT_EQ(c->lastCount, SyslogCursor::kWholeSecond);
  EXPECT_EQ(c->lastTime, DateTime{4002654660});
}

TEST(SyslogCursor, RefusesWhatIsNoCursor) {
  for (const char* text : {"", "pppd-syslog 1\n", "pppd-syslog 1\n1 2 925 925 77 - 2024 11 -2\n",
                           "pppd-syslog 1\n1 2 925 925 77 - 2024 11 1 9\n", "pppd-syslog 1\n1 2 9 925 77 - 2024 11\n",
                           "journal 1\n1 2 925 925 77 - 2024 11\n"})
    EXPECT_FALSE(SyslogCursor::Parse(text)) << text;
}

}  // namespace
