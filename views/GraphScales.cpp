#include "views/GraphScales.h"

#include "platform/Translation.h"
#include "types/Money.h"
#include "views/NumberFormats.h"

std::int64_t ScaleMinutes(std::int64_t m) {
  // The decimal digits without the last one, times ten, plus ten.
  return m < 10 ? 10 : m / 10 * 10 + 10;
}

std::int64_t ScaleBytes(std::int64_t b) {
  constexpr std::int64_t kLargest = INT64_MAX / 100000 * 100000;
  if (b >= kLargest - 100000) return kLargest;  // the sum of a damaged log may be this large
  if (b >= 1000001) return (DivideRoundHalfEven(b, 100000) + 1) * 100000;
  if (b <= 1000) return b <= 0 ? 0 : (b + 4) / 5 * 5;
  return (DivideRoundHalfEven(b, 100) + 1) * 100;
}

ScaleLabel FormatScaleBytes(std::int64_t v, std::int64_t s, const RegionalFormats& formats) {
  if (s <= 1000) return {std::to_string(v), TR_NOOP("Graph", "byte")};
  if (s <= 1000000) return {FormatFixed(static_cast<double>(v) / 1000.0, 1, formats), TR_NOOP("Graph", "kb")};
  return {FormatFixed(static_cast<double>(v) / 1000000.0, 1, formats), TR_NOOP("Graph", "Mb")};
}
