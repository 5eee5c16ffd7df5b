/*
 * Names billing periods for the grid (PeriodLabel) and for the graph (GraphPeriodLabel). Both look
 * at the day a period starts on to tell calendar months from other periods. Month names come from
 * the regional formats and are trimmed, so that padding does not end up inside a joined label.
 */
#include "views/PeriodLabel.h"

namespace {

std::string Trim(const std::string& s) {
  const auto first = s.find_first_not_of(' ');
  // For a text of spaces only, substr would be given npos as its start and throw.
  if (first == std::string::npos) return "";
  return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

std::string Year(int year, bool abbreviated) {
  if (!abbreviated) return " " + std::to_string(year);
  // The zero is put back for years such as 2005, which gives " '05".
  const int twoDigits = year % 100;
  return std::string(" '") + (twoDigits < 10 ? "0" : "") + std::to_string(twoDigits);
}

std::string Day(const CivilDay& day, bool withYear, const RegionalFormats& formats) {
  return std::to_string(day.day) + " " + Trim(formats.MonthName(day.month, true)) +
         (withYear ? Year(day.year, false) : "");
}

}  // namespace

std::string PeriodLabel(const BillingPeriod& period, bool withYear, const RegionalFormats& formats) {
  if (period.first.day == 1)
    return Trim(formats.MonthName(period.first.month, false)) + (withYear ? Year(period.first.year, false) : "");
  return Day(period.first, withYear, formats) + " - " + Day(period.last, withYear, formats);
}

std::string GraphPeriodLabel(const BillingPeriod& period, bool withYear, bool abbreviated,
                             const RegionalFormats& formats) {
  // Under a bar there is room for a short name and a year, not more.
  if (withYear) return Trim(formats.MonthName(period.first.month, true)) + Year(period.first.year, true);
  if (period.first.day == 1) return Trim(formats.MonthName(period.first.month, abbreviated));
  return std::to_string(period.first.day) + " " + Trim(formats.MonthName(period.first.month, true));
}
