#pragma once
// Fields of the program's CSV output, the same in every locale; an empty value
// is an empty field.
#include <cstdint>
#include <optional>
#include <string>

#include "types/DateTime.h"
#include "types/Money.h"

std::string CsvField(const std::optional<DateTime>& t);  // "YYYY-MM-DD HH:MM:SS"
std::string CsvField(const std::optional<Money>& m);     // four decimals after a point
std::string CsvField(const std::optional<std::int64_t>& n);
std::string CsvField(const std::optional<double>& d);  // six decimals after a point
