/*
 * Pins down how one line of a driver log is taken apart. GetLineMessage cuts off the date and
 * time, ClassifyLine turns the message into a code, and GetValueClass groups codes by their low
 * byte. ParseDecimalValue and ParseHexValue read the number at the end of a text, and
 * ParseLineTime reads the date and time in front. Each function is tested by itself with fixed
 * tables, and ClassifyLine is also compared with a plain table search on randomly damaged texts.
 */
#include "ingest/driverlog/LineClassifier.h"

#include <gtest/gtest.h>

#include <cctype>
#include <random>
#include <string>

namespace {

// One message with its code. The second dialect's code is this one plus 256, which leaves the low
// byte alone as long as the codes here stay below 256.
struct Row {
  std::int16_t code;  // first dialect
  const char* dialect1;
  const char* dialect2;
};

// Every recognised text, as the driver writes it in each dialect.
const Row kRows[] = {
    {11, "IPCP : Layer up.", "IPCP : Layer up."},
    {12, "IPCP : Layer down.", "IPCP : Layer down."},
    {13, "IPCP : Layer started.", "IPCP : Layer started."},
    {1, "Remote access driver log opened.", "Microsoft Dial Up Agapter log opened."},
    {2, "Remote access driver log closed.", "Microsoft Dial Up Adapter log closed."},
    {5, "Remote access driver is shutting down.", "Remote access driver is shutting down."},
    {21, "LCP : Layer up.", "LCP : Layer up."},
    {22, "LCP : Layer down.", "LCP : Layer down."},
    {101, "Bytes Received", "Bytes Received"},
    {102, "Bytes Transmitted", "Bytes Transmitted"},
    {102, "Bytes Transmittted", "Bytes Transmittted"},
    {103, "Frames Received", "Frames Received"},
    {104, "Frames Transmitted", "Frames Transmitted"},
    {121, "CRC Errors", "CRC Errors"},
    {122, "Timeout Errors", "Timeout Errors"},
    {123, "Alignment Errors", "Alignment Errors"},
    {124, "Overrun Errors", "Overrun Errors"},
    {125, "Framing Errors", "Framing Errors"},
    {126, "Buffer Overrun Errors", "Buffer Overrun Errors"},
    {127, "Incomplete Packets", "Incomplete Packets"},
    {201, "IPCP : Received and accepted IP address of", "IPCP : Received and accepted IP address of"},
    {202, "IPCP : Changing IP address from", "IPCP : Changing IP address from"},
    {203, "IPCP : IP address is", "IPCP : IP address is"},
};

std::string Lower(std::string s) {
  // The cast matters because tolower is undefined for negative values other than EOF, which a
  // signed char can hold.
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

}  // namespace

TEST(ClassifyLine, EveryTextInBothDialects) {
  for (const Row& row : kRows) {
    for (int dialect : {1, 2}) {
      const std::string text = dialect == 1 ? row.dialect1 : row.dialect2;
      const int expected = row.code + (dialect == 2 ? 256 : 0);
      SCOPED_TRACE(text + " dialect " + std::to_string(dialect));
      EXPECT_EQ(ClassifyLine(text, dialect), expected);
      EXPECT_EQ(ClassifyLine(text + " 750", dialect), expected);  // the message may go on
      // One missing final character is enough to lose the match, so no text in the table may equal
      // another one without its last character.
      EXPECT_EQ(ClassifyLine(text.substr(0, text.size() - 1), dialect), 0);
      EXPECT_EQ(ClassifyLine(Lower(text), dialect), 0);
      // Leading spaces are not skipped here; GetLineMessage has to trim them before a message is
      // classified.
      EXPECT_EQ(ClassifyLine(" " + text, dialect), 0);
      // 257 has the same low byte as 1, so this also catches a dialect number cut down to one
      // byte.
      for (int other : {0, 3, -1, 257}) EXPECT_EQ(ClassifyLine(text, other), 0);
    }
  }
}

// Spelling counts byte for byte: in the second dialect "Agapter" is known only in the opening line
// and "Adapter" only in the closing one, while both spellings of the transmitted bytes share code
// 102, or 102 + 256 = 358. Text after a match is ignored, so "IPCP : Layer up.Bytes Received"
// stays 11.
TEST(ClassifyLine, WordingsOfEachDialect) {
  const struct {
    const char* message;
    int dialect1, dialect2;
  } cases[] = {
      {"Microsoft Dial Up Agapter log opened.", 0, 257},
      {"Microsoft Dial Up Adapter log opened.", 0, 0},
      {"Microsoft Dial Up Adapter log closed.", 0, 258},
      {"Microsoft Dial Up Agapter log closed.", 0, 0},
      {"Remote access driver log opened.", 1, 0},
      {"Remote access driver log closed.", 2, 0},
      {"LCP : Layer up.", 21, 277},
      {"lcp : layer up.", 0, 0},
      {"Bytes Transmittted 750", 102, 358},
      {"Bytes Transmitted 750", 102, 358},
      {"Bytes Transmited 750", 0, 0},
      {"IPCP : Changing IP address from c0a80101 to c0a80102.", 202, 458},
      {"IPCP : Layer up.Bytes Received", 11, 267},
      {"", 0, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ClassifyLine(c.message, 1), c.dialect1) << c.message;
    EXPECT_EQ(ClassifyLine(c.message, 2), c.dialect2) << c.message;
  }
}

// The classifier's rule written out plainly: the first text of the table the message begins with.
int ClassifyByTable(std::string_view message, int dialect) {
  // Without this check the choice below would treat each number other than 1 as the second
  // dialect.
  if (dialect != 1 && dialect != 2) return 0;
  for (const Row& row : kRows)
    if (message.starts_with(dialect == 1 ? row.dialect1 : row.dialect2)) return row.code + (dialect == 2 ? 256 : 0);
  return 0;
}

TEST(ClassifyLine, AgreesWithTheTableOnDamagedTexts) {
  // Every text cut short, with one byte changed, or run on, in both dialects.
  std::mt19937 random(5);
  const auto pick = [&random](std::size_t n) { return static_cast<std::size_t>(random() % n); };
  std::string bytes = "IPCRLBFTAOMrcaey. :";
  // Added as a list of characters because a literal would stop at the NUL. Where char is signed,
  // '\xff' is negative, which tries out comparisons and table lookups by character.
  bytes += {'\0', '\xff'};
  int recognised = 0;
  for (int round = 0; round < 200000; ++round) {
    const Row& row = kRows[pick(std::size(kRows))];
    // The wording is drawn from either dialect but checked under both below, so texts also meet
    // the dialect they do not belong to.
    std::string text = pick(2) ? row.dialect1 : row.dialect2;
    switch (pick(4)) {
      // The new length runs from 0 to the full size, so both the empty and the undamaged text can
      // come up.
      case 0: text.resize(pick(text.size() + 1)); break;
      case 1: text[pick(text.size())] = bytes[pick(bytes.size())]; break;
      case 2: text += std::string(pick(4), bytes[pick(bytes.size())]); break;
      default: break;
    }
    for (int dialect : {1, 2}) {
      const int expected = ClassifyByTable(text, dialect);
      // Counted once per dialect, so 200000 rounds give 400000 checks. The minimum at the end
      // keeps the test from passing on texts that nearly all give 0.
      recognised += expected != 0;
      ASSERT_EQ(ClassifyLine(text, dialect), expected) << text << " dialect " << dialect;
    }
  }
  EXPECT_GT(recognised, 100000);  // most texts stay whole enough to be recognised
}

// Low bytes below 100 give class 0, 100 to 199 class 1 and 200 to 255 class 2. Adding 256 for the
// second dialect changes nothing: 357 is 256 + 101 and gives 1, like 101.
TEST(GetValueClass, FollowsTheLowByte) {
  const std::pair<int, int> cases[] = {{0, 0},   {1, 0},   {13, 0},  {99, 0},  {100, 1}, {101, 1},
                                       {127, 1}, {199, 1}, {200, 2}, {203, 2}, {255, 2}, {257, 0},
                                       {269, 0}, {357, 1}, {383, 1}, {457, 2}, {459, 2}};
  for (const auto& [code, valueClass] : cases) EXPECT_EQ(GetValueClass(code), valueClass) << code;
}

// A result of 0 can mean a real zero, no digits at all or a number above 2147483647. The size of
// the value decides and not the count of digits, so thirteen digits with leading zeros still give
// 42. A line without a count yields digits from its time, and "1,234" yields 234.
TEST(ParseDecimalValue, LastRunOfDigits) {
  const std::pair<const char*, std::int32_t> cases[] = {
      {"03-01-1998 10:00:00.12 - Bytes Received 640", 640},
      {"03-01-1998 10:00:00.12 - Bytes Received 640 bytes", 640},
      {"03-01-1998 10:00:00.12 - Bytes Received 640.", 640},
      {"03-01-1998 10:00:00.12 - Bytes Transmittted 750", 750},
      {"03-01-1998 10:00:00.12 - Bytes Transmitted 750", 750},
      {"03-01-1998 10:00:00.12 - Bytes Received 12345678901", 0},  // eleven digits
      {"03-01-1998 10:00:00.12 - Bytes Received 2147483647", 2147483647},
      {"03-01-1998 10:00:00.12 - Bytes Received 2147483648", 0},
      {"03-01-1998 10:00:00.12 - Bytes Received 0000000000042", 42},
      {"03-01-1998 10:00:00.37 - CRC Errors", 37},  // the fraction of a second
      {"Bytes Received 1,234", 234},
      {"Bytes Received", 0},
      {"", 0},
      {"7", 7},
  };
  for (const auto& [text, value] : cases) EXPECT_EQ(ParseDecimalValue(text), value) << text;
}

// One full stop at the end is dropped, and the rest must be one to eight hex digits, or the result
// is 0. The 32 bits are kept as they are in a signed number, so addresses from 80000000 up come
// out negative and ffffffff is -1. A text without a space is read whole.
TEST(ParseHexValue, WordAfterTheLastSpace) {
  const std::pair<const char*, std::int32_t> cases[] = {
      {"03-01-1998 10:00:00.12 - IPCP : Changing IP address from c0a80101 to c0a80102.",
       static_cast<std::int32_t>(0xc0a80102u)},
      {"IPCP : IP address is C0A80102", static_cast<std::int32_t>(0xc0a80102u)},
      {"IPCP : IP address is 0a000001", 0x0a000001},
      {"IPCP : IP address is ffffffff", -1},
      {"IPCP : IP address is FFFFFFFF.", -1},
      {"IPCP : IP address is 1f", 0x1f},
      {"IPCP : IP address is 192.168.1.2", 0},
      {"IPCP : IP address is 1c0a80102", 0},  // nine digits
      {"IPCP : IP address is c0a8g102", 0},
      {"IPCP : IP address is c0a80102..", 0},
      {"IPCP : IP address is ", 0},
      {"IPCP : IP address is .", 0},
      {"abc", 0xabc},
      {"", 0},
      {".", 0},
  };
  for (const auto& [text, value] : cases) EXPECT_EQ(ParseHexValue(text), value) << text;
}

// Positions count from 1: date, space, time with hundredths and another space fill 23 characters,
// so the usual dash is the 24th. The first dash from there on ends the prefix, and later ones
// belong to the message. Without such a dash the whole line is the message, trimmed of outer
// spaces.
TEST(GetLineMessage, SearchesForTheDashFromPosition24) {
  const std::pair<const char*, const char*> cases[] = {
      {"03-01-1998 10:00:00.12 - IPCP : Layer up.", "IPCP : Layer up."},
      {"03-01-1998 10:00:00.12 -   Bytes Received 640   ", "Bytes Received 640"},
      {"03-01-1998 10:00:00.12 -IPCP : Layer up.-x", "IPCP : Layer up.-x"},
      {"03-01-1998 10:00:00.12 x- LCP : Layer up.", "LCP : Layer up."},                        // dash at position 25
      {"03-01-1998 10:00:00.12- LCP : Layer up.", "03-01-1998 10:00:00.12- LCP : Layer up."},  // dash at 23
      {"03-01-1998 10:00:00 - LCP : Layer up.", "03-01-1998 10:00:00 - LCP : Layer up."},
      {"03-01-1998 10:00:00 - LCP : Layer up. - x", "x"},
      {"  no dash here  ", "no dash here"},
      {"03-01-1998 10:00:00.12 -", ""},
      {"12345678901234567890123-abc", "abc"},
      {"1234567890123456789012-abc", "1234567890123456789012-abc"},
      {"", ""},
  };
  for (const auto& [line, message] : cases) EXPECT_EQ(GetLineMessage(line), message) << line;
}

// Month, day and year start at characters 1, 4 and 7, hour, minute and second at 12, 15 and 18. A
// two-character field may have a space on either side of a single digit, but a sign or two spaces
// fail the line. The date must exist in the calendar, and the fraction is cut off without
// rounding, so 23:59:59.99 stays 23:59:59.
TEST(ParseLineTime, FieldsAtFixedPositions) {
  const struct {
    const char* line;
    const char* expected;  // nullptr: the line fails
  } cases[] = {
      {"03-01-1998 10:20:30.12 - IPCP : Layer up.", "1998-03-01 10:20:30"},
      {"12-31-1999 23:59:59.99 - x", "1999-12-31 23:59:59"},
      {"03-01-1998 10:20:30", "1998-03-01 10:20:30"},     // nineteen characters are enough
      {"03/01/1998 10.20.30.99", "1998-03-01 10:20:30"},  // separators are not read
      {" 3- 1-1998  9: 5: 7.00 - x", "1998-03-01 09:05:07"},
      {"3 -1 -1998 9 :5 :7 .00 - x", "1998-03-01 09:05:07"},
      {"02-29-2000 00:00:00.00 - x", "2000-02-29 00:00:00"},
      {"03-01-1998 10:20:3", nullptr},  // eighteen characters
      {"", nullptr},
      {"xx-01-1998 10:20:30.12 - x", nullptr},
      {"03-01-19x8 10:20:30.12 - x", nullptr},
      {"03-01-1998 10:20:3x.12 - x", nullptr},
      {"  -01-1998 10:20:30.12 - x", nullptr},
      {"03-01-1998 1 :2 :3 .12 - x", "1998-03-01 01:02:03"},
      {"-3-01-1998 10:20:30.12 - x", nullptr},
      {"+3-01-1998 10:20:30.12 - x", nullptr},
      {"03-01-19 8 10:20:30.12 - x", nullptr},
      {"13-01-1998 10:20:30.12 - x", nullptr},  // month 13
      {"02-30-1998 10:20:30.12 - x", nullptr},
      {"03-01-1998 24:00:00.00 - x", nullptr},
      {"03-01-1998 10:75:00.00 - x", nullptr},
      {"03-01-0099 10:00:00.00 - x", nullptr},
  };
  for (const auto& c : cases) {
    const auto time = ParseLineTime(c.line);
    if (c.expected) {
      // Stops the test when there is no time, because the next line dereferences it.
      ASSERT_TRUE(time) << c.line;
      EXPECT_EQ(FormatIsoDateTime(*time), c.expected) << c.line;
    } else {
      EXPECT_FALSE(time) << c.line;
    }
  }
}
