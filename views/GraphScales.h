#pragma once
// The two scales of the usage graph: their tops and the texts of their labels.
#include <cstdint>
#include <string>

#include "platform/RegionalFormats.h"

// Top of the minutes scale: the next multiple of 10 above m (10 for m below 10).
std::int64_t ScaleMinutes(std::int64_t m);

// Top of the bytes scale for the largest byte count b: the next multiple of 5 up
// to 1000, else one tenth of a kilo or mega step above b rounded to a tenth.
std::int64_t ScaleBytes(std::int64_t b);

struct ScaleLabel {
  std::string number;
  std::string unit;  // "byte", "kb" or "Mb", chosen by the scale top alone; drawn through Tr("Graph", ...)
  friend bool operator==(const ScaleLabel&, const ScaleLabel&) = default;
};
// Value v on a bytes scale whose top is s.
ScaleLabel FormatScaleBytes(std::int64_t v, std::int64_t s, const RegionalFormats& formats);
