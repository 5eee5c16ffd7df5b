/*
 * Checks that ItemReader cuts text at commas and line ends into the same items however the bytes
 * arrive. ReadAll drains a reader into a list, and Reference works out the expected list from the
 * whole text at once. The hand-written cases first prove Reference itself, and the larger tests
 * then lean on it. Those aim at what depends on buffering: items that straddle two reads, items
 * near or beyond the size limit, and text that has to be dropped. The last tests cover a failing
 * read and a file on disk.
 */
#include "ingest/driverlog/ItemReader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "platform/linux/PosixFileSystem.h"
#include "support/MemoryFile.h"
#include "support/TempDir.h"

namespace {

using Items = std::vector<std::string>;

Items ReadAll(File& file, std::size_t maxItem = std::size_t{16} << 20) {
  ItemReader reader(file, maxItem);
  Items items;
  // The view may point into memory that the next read overwrites, so each item is copied into a
  // string before Next is called again.
  std::string_view item;
  FileError error = FileError::None;
  while (reader.Next(item, error)) items.emplace_back(item);
  // Next returns false both at the end and on a failure, and only the error tells them apart.
  // Without this check a failed read would look like a short text.
  EXPECT_EQ(error, FileError::None);
  return items;
}

Items ReadAll(const std::string& text, std::vector<std::size_t> readSizes = {},
              std::size_t maxItem = std::size_t{16} << 20) {
  MemoryFile file(text);
  file.readSizes = std::move(readSizes);
  return ReadAll(file, maxItem);
}

// Item lists may hold megabytes: a failure shows the first difference, shortened.
::testing::AssertionResult SameItems(const Items& actual, const Items& expected) {
  const auto shorten = [](const std::string& s) {
    return s.size() <= 40 ? s : s.substr(0, 40) + "... (" + std::to_string(s.size()) + " bytes)";
  };
  // The common part is compared before the lengths, so a lost or extra item is reported where the
  // lists first part and not just as a wrong count.
  for (std::size_t i = 0; i < std::min(actual.size(), expected.size()); ++i)
    if (actual[i] != expected[i])
      return ::testing::AssertionFailure()
             << "item " << i << ": \"" << shorten(actual[i]) << "\" instead of \"" << shorten(expected[i]) << '"';
  if (actual.size() != expected.size())
    return ::testing::AssertionFailure() << actual.size() << " items instead of " << expected.size();
  return ::testing::AssertionSuccess();
}

// The reading rules written out plainly over the whole text, to compare the buffered reader with.
Items Reference(std::string_view s, std::size_t maxItem) {
  Items items;
  std::size_t i = 0;
  // Makes \r\n one line end: set after a \r delimiter and cleared by the very next character. In
  // "a\n\rb" the \n ends "a" and the \r ends an empty item, giving three items, while "a\r \nb"
  // also gives three because the space clears the flag first.
  bool skipLineFeed = false;
  for (;;) {
    for (; i < s.size(); ++i) {
      if (std::exchange(skipLineFeed, false) && s[i] == '\n') continue;
      if (s[i] != ' ') break;
    }
    // Nothing but spaces was left, so no item is added. This is why "a," gives one item, while
    // "a,,b" still gives an empty one in the middle.
    if (i == s.size()) return items;
    std::size_t delimiter;
    if (s[i] == '"') {
      const std::size_t close = s.find('"', i + 1);
      const std::string_view text = s.substr(i + 1, (close == s.npos ? s.size() : close) - i - 1);
      // An item over the limit keeps its place as an empty one, so the items after it do not move
      // up.
      items.emplace_back(text.size() > maxItem ? std::string_view() : text);
      // What stands between the closing quote and the delimiter is dropped. A second quote there
      // has no meaning, so a doubled quote does not continue the item.
      delimiter = close == s.npos ? s.npos : s.find_first_of(",\r\n", close + 1);
    } else {
      delimiter = s.find_first_of(",\r\n", i);
      std::string_view text = s.substr(i, (delimiter == s.npos ? s.size() : delimiter) - i);
      // The length is taken before trailing spaces go: with a limit of 8, eight letters and one
      // space count as nine and give an empty item. Leading spaces were skipped earlier and do not
      // count.
      if (text.size() > maxItem) text = {};
      while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
      items.emplace_back(text);
    }
    if (delimiter == s.npos) return items;
    skipLineFeed = s[delimiter] == '\r';
    i = delimiter + 1;
  }
}

const std::vector<std::vector<std::size_t>> kChunkings = {{}, {1}, {1, 2, 3, 4, 5, 6, 7}, {4093}};

struct Case {
  const char* name;
  std::string text;
  Items items;
};

// GoogleTest finds this overload by argument-dependent lookup and then prints the name where it
// would otherwise dump the raw bytes of the case.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

using namespace std::string_literals;

// Texts with NUL bytes need the s suffix, because a plain literal turned into a string would end
// at its first NUL.
const Case kCases[] = {
    {"Empty", "", {}},
    {"CrLf", "a\r\nb\r\n", {"a", "b"}},
    {"Lf", "a\nb\n", {"a", "b"}},
    {"CrOnly", "a\rb\r", {"a", "b"}},
    {"NoFinalLineEnd", "a\r\nb", {"a", "b"}},
    {"EmptyLines", "a\r\n\r\nb\n\nc\r\rd", {"a", "", "b", "", "c", "", "d"}},
    {"LfCrIsTwoLineEnds", "a\n\rb", {"a", "", "b"}},
    {"Commas", "a,b,,c\r\n", {"a", "b", "", "c"}},
    {"FinalCommaGivesNothingMore", "a,", {"a"}},
    {"SpacesAroundAreDropped", "  a b  ,   c\r\n   \r\n", {"a b", "c", ""}},
    {"QuotedKeepsCommasAndSpaces", "\" x, y \",z\r\n", {" x, y ", "z"}},
    {"AfterTheClosingQuoteUpToTheDelimiterIsDropped", "\"x\" junk, more,z", {"x", "more", "z"}},
    {"QuotedRunsOverLineEnds", "\"a\r\nb\"\r\nc", {"a\r\nb", "c"}},
    {"UnterminatedQuote", "x\r\n\"a, b\r\nc", {"x", "a, b\r\nc"}},
    {"EmptyQuoted", "\"\"\r\n\"\"", {"", ""}},
    {"QuoteInsideAPlainItem", "a\"b,c", {"a\"b", "c"}},
    {"NulBytes", "a\0b,\0\r\n"s, {"a\0b"s, "\0"s}},
    {"DriverLine", "03-01-1998 10:00:00.12 - Bytes Received 640\r\n", {"03-01-1998 10:00:00.12 - Bytes Received 640"}},
};

class ItemReaderCases : public ::testing::TestWithParam<Case> {};

TEST_P(ItemReaderCases, GivesTheItemsWhateverTheReadSizes) {
  const Case& c = GetParam();
  ASSERT_EQ(Reference(c.text, 1000), c.items);  // the reference agrees with the hand-written answer
  for (const auto& sizes : kChunkings) EXPECT_TRUE(SameItems(ReadAll(c.text, sizes), c.items)) << sizes.size();
}

// The names become part of the test names, so they must be unique and hold no spaces or
// punctuation.
INSTANTIATE_TEST_SUITE_P(Texts, ItemReaderCases, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Several megabytes of short and long, plain and quoted items, so that the buffer
// is refilled, compacted and grown at every kind of place.
std::string RandomText(std::uint32_t seed, std::size_t size) {
  std::mt19937 random(seed);
  // Plain remainders of mt19937 give the same text with each standard library, which the standard
  // distributions do not promise.
  const auto pick = [&random](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
  // The array holds the written NUL and the terminator after it. Picking below sizeof - 1 keeps
  // the first as a possible character and leaves the second out.
  const char alphabet[] = "abcXYZ019 .:-\0";
  std::string text;
  while (text.size() < size) {
    int length = pick(10) == 0 ? pick(200000) : pick(60);
    const bool quoted = pick(4) == 0;
    if (quoted) text += '"';
    for (int i = 0; i < length; ++i) {
      const int r = pick(40);
      // No quote is ever drawn here, so a quoted item ends only where intended. A comma splits a
      // plain item in two but stays inside a quoted one.
      text += r == 0 ? ',' : r == 1 && quoted ? '\n' : alphabet[pick(sizeof alphabet - 1)];
    }
    if (quoted) {
      text += '"';
      if (pick(3) == 0) text.append(static_cast<std::size_t>(pick(pick(8) == 0 ? 100000 : 20)), 'j');
    }
    const char* ends[] = {",", "\r\n", "\n", "\r", ", ", "\r\n\r\n"};
    text += ends[pick(6)];
  }
  return text;
}

TEST(ItemReader, LongRandomTextMatchesTheRules) {
  for (std::uint32_t seed : {1u, 2u}) {
    const std::string text = RandomText(seed, std::size_t{2} << 20);
    const Items expected = Reference(text, std::size_t{16} << 20);
    for (const auto& sizes : kChunkings) {
      SCOPED_TRACE("seed " + std::to_string(seed) + " chunkings " + std::to_string(sizes.size()));
      EXPECT_TRUE(SameItems(ReadAll(text, sizes), expected));
    }
  }
}

TEST(ItemReader, QuotedItemAcrossEveryBufferPosition) {
  // Slides a quoted item with text after its closing quote over the point where the
  // first buffer ends, so the closing quote and the delimiter fall in different reads.
  for (std::size_t shift = 0; shift < 24; ++shift) {
    std::string text(std::size_t{1} << 20, 'f');
    // The \r after "tail" lands 4 bytes before the 1 MB mark plus the shift, and the closing quote
    // 9 bytes before it plus the shift. Shifts 4 to 8 therefore part the two, and from shift 22
    // the whole quoted item lies beyond the mark.
    text.resize(text.size() - 24 + shift);
    text += "\r\n\"quoted, text\"tail\r\n";
    text += std::string(std::size_t{9} << 17, 'n') + "\r\nend";  // the next read overwrites where the item was
    EXPECT_TRUE(SameItems(ReadAll(text), Reference(text, std::size_t{16} << 20))) << shift;
  }
}

TEST(ItemReader, OneMegabyteLine) {
  const std::string line(std::size_t{1} << 20, 'x');
  for (const auto& sizes : kChunkings) {
    EXPECT_TRUE(SameItems(ReadAll(line + "\r\nnext", sizes), {line, "next"}));
    EXPECT_TRUE(SameItems(ReadAll("\"" + line + "\"\r\nnext", sizes), {line, "next"}));
  }
}

TEST(ItemReader, ItemsLongerThanTheLimitAreHandedOverEmpty) {
  const std::size_t max = 8;
  const std::string fits(max, 'a'), over(max + 1, 'b');
  const std::string text = fits + "," + over + "\r\n\"" + fits + "\",\"" + over + "\"\r\n" + std::string(3 << 20, 'c') +
                           "\r\n\"" + std::string(3 << 20, 'd') + "\"\r\nend";
  // "end" proves that the reader still finds the right delimiter after skipping 3 MB of dropped
  // text.
  const Items expected = {fits, "", fits, "", "", "", "end"};
  ASSERT_TRUE(SameItems(Reference(text, max), expected));
  for (const auto& sizes : kChunkings) EXPECT_TRUE(SameItems(ReadAll(text, sizes, max), expected)) << sizes.size();
}

TEST(ItemReader, LimitAboveTheBufferSize) {
  // The buffer grows up to the limit, and drops what goes beyond it.
  const std::size_t max = 3 << 19;  // 1.5 MB
  const std::string fits(max, 'a'), over(max + 1, 'b'), huge(3 << 20, 'c');
  // First a short quoted item followed by more than the limit, while the buffer is still small.
  const std::string text = "\"x\"" + huge + "\r\n" + fits + "\r\n" + over + "\r\n\"" + huge + "\"\r\nend";
  // "x" survives although 3 MB follow its closing quote, since that tail does not count towards
  // the limit.
  const Items expected = {"x", fits, "", "", "end"};
  ASSERT_TRUE(SameItems(Reference(text, max), expected));
  for (const auto& sizes : std::vector<std::vector<std::size_t>>{{}, {4093}})
    EXPECT_TRUE(SameItems(ReadAll(text, sizes, max), expected)) << sizes.size();
}

TEST(ItemReader, ReadErrorEndsTheReading) {
  MemoryFile file("a\r\nb\r\nlong item\r\n");
  // Taken as a byte position, 8 is the "n" of "long item", so "a" and "b" are complete before the
  // failure. The third item must not be handed over cut short.
  file.failReadFrom = 8;
  ItemReader reader(file);
  std::string_view item;
  FileError error = FileError::None;
  ASSERT_TRUE(reader.Next(item, error));
  EXPECT_EQ(item, "a");
  ASSERT_TRUE(reader.Next(item, error));
  EXPECT_EQ(item, "b");
  EXPECT_FALSE(reader.Next(item, error));
  EXPECT_EQ(error, FileError::Other);
}

TEST(ItemReader, ReadsARealFile) {
  TempDir dir;
  PosixFileSystem fs;
  const std::string text = RandomText(7, std::size_t{2} << 20);
  WriteFile(dir / "ppplog.txt", text);
  FileError error = FileError::None;
  auto file = fs.OpenRead(dir / "ppplog.txt", true, error);
  ASSERT_TRUE(file);
  EXPECT_TRUE(SameItems(ReadAll(*file), Reference(text, std::size_t{16} << 20)));
}

}  // namespace
