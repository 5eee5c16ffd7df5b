#pragma once
// The units data allowances are sold in. An allowance is kept in bytes, exact; the
// unit is how it is typed and shown.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

enum class DataUnit { Megabytes, Gigabytes, Mebibytes, Gibibytes };

inline constexpr DataUnit kDataUnits[] = {DataUnit::Megabytes, DataUnit::Gigabytes, DataUnit::Mebibytes,
                                          DataUnit::Gibibytes};

// 1000000, 1000000000, 1048576 or 1073741824.
std::int64_t UnitBytes(DataUnit unit);
// "MB", "GB", "MiB", "GiB": shown and stored.
const char* UnitSymbol(DataUnit unit);
// The unit of a symbol; nothing for another text.
std::optional<DataUnit> UnitOfSymbol(std::string_view symbol);
// The most whole units whose bytes a 64-bit count holds.
std::int64_t MaxWholeUnits(DataUnit unit);

// A decimal number of units ("1,5" with separator ","), rounded to the nearest
// byte, halves to even. Nothing when the text is no number, is negative or its
// bytes lie beyond 64 bits.
std::optional<std::int64_t> ParseUnitBytes(std::string_view text, std::string_view separator, DataUnit unit);
// The shortest number of units that reads back as exactly these bytes ("1,5", "0,1", "500").
std::string ExactUnitText(std::int64_t bytes, DataUnit unit, std::string_view separator);
// Bytes in units with the decimals a reading needs: one for MB and MiB, two for GB and GiB,
// halves to even ("1,25"); UnitAmountText adds the symbol ("1,25 GB").
std::string UnitNumberText(std::int64_t bytes, DataUnit unit, std::string_view separator);
std::string UnitAmountText(std::int64_t bytes, DataUnit unit, std::string_view separator);
