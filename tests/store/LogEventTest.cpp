/*
 * Pins down the binary record of a LogEvent from both sides. One test fixes the bytes themselves,
 * so a change made alike to EncodeLogEvent and DecodeLogEvent still shows. The round trip then
 * covers extremes whose bytes are not written out. The last test hands made-up records to the
 * decoder alone, with dates that MakeDateTime is not asked for.
 */
#include "types/LogEvent.h"

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <limits>

namespace {

std::array<unsigned char, kLogEventSize> Encode(const LogEvent& event) {
  std::array<unsigned char, kLogEventSize> bytes{};
  EncodeLogEvent(event, bytes.data());
  return bytes;
}

// A record whose date-time field holds the given double, little-endian.
std::array<unsigned char, kLogEventSize> RecordWithDays(double days) {
  std::array<unsigned char, kLogEventSize> bytes{};
  const auto bits = std::bit_cast<std::uint64_t>(days);
  // Shifting takes the lowest byte first whatever the byte order of the host.
  for (int i = 0; i < 8; ++i) bytes[static_cast<std::size_t>(i)] = static_cast<unsigned char>(bits >> (8 * i));
  // Code 11 with value 0, so that the date is the one thing that varies between records.
  bytes[8] = 11;
  return bytes;
}

}  // namespace

TEST(LogEvent, KnownRecordByteForByte) {
  // 1998-03-01 12:00:00 is day 35855.5; code 257; value -2.
  const LogEvent event{*MakeDateTime(1998, 3, 1, 12, 0, 0), 257, -2};
  // Eight bytes of day number, two of code, four of value: 257 becomes 01 01 and -2 becomes fe ff
  // ff ff.
  const std::array<unsigned char, kLogEventSize> expected = {0x00, 0x00, 0x00, 0x00, 0xf0, 0x81, 0xe1,
                                                             0x40, 0x01, 0x01, 0xfe, 0xff, 0xff, 0xff};
  EXPECT_EQ(Encode(event), expected);
  EXPECT_EQ(DecodeLogEvent(expected.data()), event);
}

TEST(LogEvent, RoundTripKeepsEveryField) {
  // A time such as 10:00:01 is no exact binary fraction of a day, so decoding must come back to
  // the same second. 1850 adds a negative day number.
  const LogEvent cases[] = {
      {*MakeDateTime(1998, 3, 1, 10, 0, 1), 11, 0},
      {*MakeDateTime(1999, 12, 31, 23, 59, 59), 383, std::numeric_limits<std::int32_t>::max()},
      {*MakeDateTime(2038, 1, 19, 3, 14, 8), -1, std::numeric_limits<std::int32_t>::min()},
      {*MakeDateTime(1850, 6, 15, 13, 45, 7), std::numeric_limits<std::int16_t>::max(), -1},
      {*MakeDateTime(100, 1, 1, 0, 0, 0), std::numeric_limits<std::int16_t>::min(), 1},
      {*MakeDateTime(9999, 12, 31, 23, 59, 59), 459, static_cast<std::int32_t>(0xc0a80102u)},
  };
  for (const LogEvent& event : cases) {
    const auto bytes = Encode(event);
    EXPECT_EQ(DecodeLogEvent(bytes.data()), event) << FormatIsoDateTime(event.time);
  }
}

TEST(LogEvent, DateTimesThatAreNoneAreNotDecoded) {
  // 2958466 is the midnight that follows the last second of 9999, the latest time in the round
  // trip.
  for (double days : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                      -std::numeric_limits<double>::infinity(), 1e12, -1e300, 2958466.0}) {
    const auto bytes = RecordWithDays(days);
    EXPECT_FALSE(DecodeLogEvent(bytes.data())) << days;
  }
  const auto bytes = RecordWithDays(35855.25);
  ASSERT_TRUE(DecodeLogEvent(bytes.data()));
  EXPECT_EQ(FormatIsoDateTime(DecodeLogEvent(bytes.data())->time), "1998-03-01 06:00:00");
}
