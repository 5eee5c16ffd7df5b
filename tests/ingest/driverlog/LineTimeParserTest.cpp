#include "ingest/driverlog/LineTimeParser.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "ingest/driverlog/LineClassifier.h"
#include "support/LineTimeParsed.h"

namespace {

// Lines of a driver log, most sharing the date of the line before, some damaged in
// the date or the time, with spaces in the fields or too short.
std::string RandomLine(std::mt19937& random, std::string& date) {
  const auto pick = [&random](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
  const auto two = [&pick](int limit) {
    const int v = pick(limit);
    return std::string(1, static_cast<char>('0' + v / 10)) + static_cast<char>('0' + v % 10);
  };
  if (pick(20) == 0) date = two(14) + "-" + two(33) + "-" + std::to_string(1990 + pick(20));
  std::string line = date + " " + two(26) + ":" + two(62) + ":" + two(62) + ".00 - IPCP : Layer up.";
  const std::string damage = " x9-:";
  switch (pick(12)) {
    case 0: line[static_cast<std::size_t>(pick(19))] = damage[static_cast<std::size_t>(pick(5))]; break;
    case 1: line.resize(static_cast<std::size_t>(pick(21))); break;
    default: break;
  }
  return line;
}

TEST(LineTimeParser, GivesWhatParseLineTimeGives) {
  std::mt19937 random(3);
  std::string date = "03-01-1998";
  LineTimeParser parser;
  int valid = 0;
  for (int i = 0; i < 300000; ++i) {
    const std::string line = RandomLine(random, date);
    const auto expected = ParseLineTime(line);
    valid += expected.has_value();
    ASSERT_EQ(LineTimeParsed(parser, line), expected) << "line " << i << ": " << line;
  }
  EXPECT_GT(valid, 100000);  // most lines carry a time
}

TEST(LineTimeParser, SameDateAfterADamagedTime) {
  // The date is remembered from a good line; a bad time, or spaces in a field, are read anew.
  const struct {
    const char* line;
    const char* expected;
  } lines[] = {
      {"03-01-1998 10:20:30.12 - x", "1998-03-01 10:20:30"},
      {"03-01-1998 24:20:30.12 - x", nullptr},
      {"03-01-1998 23:59:59.12 - x", "1998-03-01 23:59:59"},
      {"03-01-1998  9: 5: 7.12 - x", "1998-03-01 09:05:07"},
      {"03-01-1998 10:60:30.12 - x", nullptr},
      {"03-01-1998 1x:20:30.12 - x", nullptr},
      {"02-30-1998 10:20:30.12 - x", nullptr},
      {"02-30-1998 10:20:31.12 - x", nullptr},
      {"03-01-1998 00:00:00.00 - x", "1998-03-01 00:00:00"},
  };
  LineTimeParser parser;
  for (const auto& l : lines) {
    const auto time = LineTimeParsed(parser, l.line);
    EXPECT_EQ(time ? FormatIsoDateTime(*time) : "none", l.expected ? l.expected : "none") << l.line;
  }
}

}  // namespace
