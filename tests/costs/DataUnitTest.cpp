// Data allowances in the units they are sold in, kept exact in bytes.
#include "costs/DataUnit.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

// One row is used in both directions: the text is parsed in the unit, then the resulting bytes are
// shown again. A refused row ends after the parsing check, so its shown text is never compared.
struct Conversion {
  const char* text;
  DataUnit unit;
  std::optional<std::int64_t> bytes;  // nothing: not taken
  // This can differ from the typed text: " 2,25 " loses its spaces, and "0,0000015" megabytes,
  // rounded to 2 bytes, shows as "0,000002". 107374182 bytes are slightly less than 0.1 GiB but
  // still show as "0,1", because that text parses back to the same count.
  const char* shown;                  // how the bytes show again in the unit
};

class Conversions : public testing::TestWithParam<Conversion> {};

// clang-format off
INSTANTIATE_TEST_SUITE_P(Units, Conversions, testing::Values(
    Conversion{"500",        DataUnit::Megabytes, 500000000,            "500"},
    Conversion{"1,5",        DataUnit::Megabytes, 1500000,              "1,5"},
    Conversion{"0,000001",   DataUnit::Megabytes, 1,                    "0,000001"},
    Conversion{"1",          DataUnit::Gigabytes, 1000000000,           "1"},
    Conversion{"1,5",        DataUnit::Gigabytes, 1500000000,           "1,5"},
    Conversion{" 2,25 ",     DataUnit::Gigabytes, 2250000000,           "2,25"},
    Conversion{"1",          DataUnit::Mebibytes, 1048576,              "1"},
    Conversion{"1024",       DataUnit::Mebibytes, 1073741824,           "1024"},
    Conversion{"1",          DataUnit::Gibibytes, 1073741824,           "1"},
    Conversion{"1,5",        DataUnit::Gibibytes, 1610612736,           "1,5"},
    // 107374182.4 bytes: to the nearest byte, and shown as typed.
    Conversion{"0,1",        DataUnit::Gibibytes, 107374182,            "0,1"},
    // Halves to even: 0.5 and 1.5 bytes.
    Conversion{"0,0000005",  DataUnit::Megabytes, 0,                    "0"},
    Conversion{"0,0000015",  DataUnit::Megabytes, 2,                    "0,000002"},
    // A digit past the first 24 decimals still breaks a tie upwards.
    Conversion{"0,0000005000000000000000000001", DataUnit::Megabytes, 1, "0,000001"},
    Conversion{"9223372036854,775807", DataUnit::Megabytes, std::numeric_limits<std::int64_t>::max(), "9223372036854,775807"},
    Conversion{"9223372036854,775808", DataUnit::Megabytes, std::nullopt, ""},
    Conversion{"8589934592", DataUnit::Gibibytes, std::nullopt,         ""},
    Conversion{"99999999999999999999999", DataUnit::Megabytes, std::nullopt, ""},
    Conversion{"-1",         DataUnit::Gigabytes, std::nullopt,         ""},
    Conversion{"1.5",        DataUnit::Gigabytes, std::nullopt,         ""},  // not this locale's separator
    Conversion{"1,5 GB",     DataUnit::Gigabytes, std::nullopt,         ""},
    Conversion{"",           DataUnit::Gigabytes, std::nullopt,         ""}));
// clang-format on

TEST_P(Conversions, ExactToTheByteAndShownAsTyped) {
  const Conversion& c = GetParam();
  // The comma is the decimal separator for the whole table; the round-trip test below passes a
  // point instead.
  EXPECT_EQ(ParseUnitBytes(c.text, ",", c.unit), c.bytes);
  if (c.bytes) {
    EXPECT_EQ(ExactUnitText(*c.bytes, c.unit, ","), c.shown);
    // Reading a typed text may round once, but the text shown for the result must give the same
    // count again, or amounts would drift each time they are shown and read.
    EXPECT_EQ(ParseUnitBytes(ExactUnitText(*c.bytes, c.unit, ","), ",", c.unit), c.bytes);
  }
}

// Every byte count reads back as itself in every unit, the largest included.
TEST(DataUnit, EveryByteCountRoundTripsInEveryUnit) {
  // Counts next to round values show up lost digits: 999999 and 1000001 surround one megabyte,
  // 1073741823 is one byte short of a gibibyte, and 1099511627777 is 2^40 + 1. 4611686018427387905
  // is 2^62 + 1, which a double cannot hold exactly.
  const std::int64_t counts[] = {1,
                                 999999,
                                 1000001,
                                 123456789,
                                 1073741823,
                                 1099511627777,
                                 4611686018427387905,
                                 std::numeric_limits<std::int64_t>::max()};
  for (const DataUnit unit : kDataUnits)
    for (const std::int64_t bytes : counts)
      EXPECT_EQ(ParseUnitBytes(ExactUnitText(bytes, unit, "."), ".", unit), bytes)
          << UnitSymbol(unit) << " " << bytes << " " << ExactUnitText(bytes, unit, ".");
}

TEST(DataUnit, UnitsAndTheirSymbols) {
  EXPECT_EQ(UnitBytes(DataUnit::Gigabytes), 1000 * UnitBytes(DataUnit::Megabytes));
  EXPECT_EQ(UnitBytes(DataUnit::Gibibytes), 1024 * UnitBytes(DataUnit::Mebibytes));
  EXPECT_EQ(UnitBytes(DataUnit::Gibibytes), 1073741824);
  // Symbols must be distinct, or two units would read back as the same one.
  for (const DataUnit unit : kDataUnits) EXPECT_EQ(UnitOfSymbol(UnitSymbol(unit)), unit);
  // The letter case counts: "gb" is no symbol.
  EXPECT_EQ(UnitOfSymbol("gb"), std::nullopt);
  // The limit is the 64-bit maximum divided by the unit's bytes, rounded down: 9223372036854775807
  // / 1000000 leaves 9223372036854. One more whole unit would not fit.
  EXPECT_EQ(MaxWholeUnits(DataUnit::Megabytes), 9223372036854);
  EXPECT_EQ(MaxWholeUnits(DataUnit::Gigabytes), 9223372036);
  EXPECT_EQ(MaxWholeUnits(DataUnit::Mebibytes), 8796093022207);
  // 2^63 / 2^30 is 8589934592, but the maximum is 2^63 - 1, so the last whole gibibyte count is
  // one lower. The table above refuses 8589934592 for the same reason.
  EXPECT_EQ(MaxWholeUnits(DataUnit::Gibibytes), 8589934591);
}

// Megabytes and mebibytes show one decimal, gigabytes and gibibytes two. This text is for reading
// and loses bytes, unlike ExactUnitText.
TEST(DataUnit, AmountsShowWithTheDecimalsOfTheirUnit) {
  EXPECT_EQ(UnitAmountText(1250000, DataUnit::Megabytes, ","), "1,2 MB");  // halves to even
  // 1.35 is a tie as well; the even neighbour is 1.4 this time.
  EXPECT_EQ(UnitAmountText(1350000, DataUnit::Megabytes, "."), "1.4 MB");
  EXPECT_EQ(UnitAmountText(1234567890, DataUnit::Gigabytes, "."), "1.23 GB");
  EXPECT_EQ(UnitAmountText(40000000, DataUnit::Gigabytes, "."), "0.04 GB");
  EXPECT_EQ(UnitAmountText(1572864, DataUnit::Mebibytes, "."), "1.5 MiB");
  // Trailing zeros stay here, while the exact text of the same count is "1,5".
  EXPECT_EQ(UnitAmountText(1610612736, DataUnit::Gibibytes, ","), "1,50 GiB");
  // The number comes without its symbol, and rounding up to .8 must work at the largest count too.
  EXPECT_EQ(UnitNumberText(std::numeric_limits<std::int64_t>::max(), DataUnit::Megabytes, "."), "9223372036854.8");
}

}  // namespace
