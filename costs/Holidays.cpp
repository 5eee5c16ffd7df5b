#include "costs/Holidays.h"

#include <algorithm>

bool Holidays::Contains(std::int64_t day) const { return std::binary_search(days.begin(), days.end(), day); }

std::optional<std::int64_t> Holidays::NextFrom(std::int64_t day) const {
  const auto it = std::lower_bound(days.begin(), days.end(), day);
  if (it == days.end()) return std::nullopt;
  return *it;
}

void Holidays::Add(std::int64_t day) {
  const auto it = std::lower_bound(days.begin(), days.end(), day);
  if (it == days.end() || *it != day) days.insert(it, day);
}

void Holidays::Remove(std::int64_t day) {
  const auto it = std::lower_bound(days.begin(), days.end(), day);
  if (it != days.end() && *it == day) days.erase(it);
}

int Holidays::RatesDayOf(std::int64_t day) const {
  if (!Contains(day)) return Weekday(DateTime{day * kSecondsPerDay});
  return ratesDay >= 1 && ratesDay <= 7 ? ratesDay : 1;  // only a damaged store holds another
}

std::string FormatHolidayList(const Holidays& holidays) {
  std::string text;
  for (const std::int64_t day : holidays.days) {
    if (!text.empty()) text += ' ';
    text += FormatIsoDate(DateTime{day * kSecondsPerDay});
  }
  return text;
}

std::vector<std::int64_t> ParseHolidayList(std::string_view text) {
  Holidays list;
  constexpr std::string_view kSeparators = " \t,;";
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t end = std::min(text.find_first_of(kSeparators, at), text.size());
    if (const auto date = ParseIsoDate(text.substr(at, end - at))) list.Add(DayNumber(*date));
    at = end + 1;
  }
  return list.days;
}
