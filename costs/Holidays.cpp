/*
 * Keeps two sorted lists without duplicates, day numbers of single dates and month-day codes of
 * yearly ones, and answers from them whether a day is a holiday, which holiday comes next and
 * whose weekday's rates a day takes. Additions and removals go through one pair of binary-search
 * helpers, and the lookups rely on the order these keep, so a list filled in another way must be
 * sorted too. The text parsers collect into a temporary Holidays, so their results come out sorted
 * whatever the order of the text.
 */
#include "costs/Holidays.h"

#include <algorithm>

namespace {

// Codes compare in calendar order within a year: 1 May gives 5 * 100 + 1 = 501, before 1225.
std::int16_t MonthDayOf(std::int64_t day) {
  const CivilTime c = ToCivil(DateTime{day * kSecondsPerDay});
  return static_cast<std::int16_t>(c.month * 100 + c.day);
}

// The first day on or after day that is monthDay of its year.
std::optional<std::int64_t> NextYearly(std::int64_t day, std::int16_t monthDay) {
  const CivilTime c = ToCivil(DateTime{day * kSecondsPerDay});
  // 29 February may be eight years away (1896 to 1904).
  for (int year = c.year; year <= c.year + 8; ++year)
    if (const auto t = MakeDateTime(year, monthDay / 100, monthDay % 100, 0, 0, 0); t && DayNumber(*t) >= day)
      return DayNumber(*t);
  // Reached when none of the nine years has such a day, as with 230; NextFrom then ignores that
  // entry.
  return std::nullopt;
}

template <class T>
void AddSorted(std::vector<T>& list, T value) {
  // The first element not below value is either its duplicate or the place where inserting keeps
  // the order.
  const auto it = std::lower_bound(list.begin(), list.end(), value);
  if (it == list.end() || *it != value) list.insert(it, value);
}

template <class T>
void RemoveSorted(std::vector<T>& list, T value) {
  const auto it = std::lower_bound(list.begin(), list.end(), value);
  if (it != list.end() && *it == value) list.erase(it);
}

// Each part of a list cut at blanks, commas and semicolons.
template <class Take>
void ForEachPart(std::string_view text, Take take) {
  constexpr std::string_view kSeparators = " \t,;";
  std::size_t at = 0;
  while (at < text.size()) {
    // After the last part the search gives npos; min turns it into the text's size, so at passes
    // the end and the loop stops.
    const std::size_t end = std::min(text.find_first_of(kSeparators, at), text.size());
    // Two separators in a row, as in "a, b", hand over an empty part between them, so take must
    // cope with one.
    take(text.substr(at, end - at));
    at = end + 1;
  }
}

}  // namespace

bool Holidays::Contains(std::int64_t day) const {
  return std::binary_search(days.begin(), days.end(), day) ||
         (!yearly.empty() && std::binary_search(yearly.begin(), yearly.end(), MonthDayOf(day)));
}

std::optional<std::int64_t> Holidays::NextFrom(std::int64_t day) const {
  std::optional<std::int64_t> next;
  if (const auto it = std::lower_bound(days.begin(), days.end(), day); it != days.end()) next = *it;
  // The order within a year does not tell which comes next: from 2 December, 1225 is nearer than
  // 101, which stands first. So every entry is tried.
  for (const std::int16_t monthDay : yearly)
    if (const auto d = NextYearly(day, monthDay); d && (!next || *d < *next)) next = d;
  return next;
}

void Holidays::AddYearly(std::int16_t monthDay) { AddSorted(yearly, monthDay); }
void Holidays::RemoveYearly(std::int16_t monthDay) { RemoveSorted(yearly, monthDay); }

void Holidays::Add(std::int64_t day) { AddSorted(days, day); }

void Holidays::Remove(std::int64_t day) { RemoveSorted(days, day); }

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
  for (const std::int16_t monthDay : holidays.yearly) {
    if (!text.empty()) text += ' ';
    text += FormatYearlyHoliday(monthDay);
  }
  return text;
}

std::string FormatYearlyHoliday(std::int16_t monthDay) {
  const auto two = [](int n) { return std::string(n < 10 ? "0" : "") + std::to_string(n); };
  return two(monthDay / 100) + '-' + two(monthDay % 100);
}

std::optional<std::int16_t> ParseYearlyHoliday(std::string_view text) {
  // Checked first, so that the fixed positions read below exist.
  if (text.size() != 5 || text[2] != '-') return std::nullopt;
  for (const std::size_t i : {0u, 1u, 3u, 4u})
    if (text[i] < '0' || text[i] > '9') return std::nullopt;
  const int month = (text[0] - '0') * 10 + (text[1] - '0'), day = (text[3] - '0') * 10 + (text[4] - '0');
  if (!MakeDateTime(2000, month, day, 0, 0, 0)) return std::nullopt;  // a leap year has every day
  return static_cast<std::int16_t>(month * 100 + day);
}

std::vector<std::int64_t> ParseHolidayList(std::string_view text) {
  Holidays list;
  ForEachPart(text, [&list](std::string_view part) {
    if (const auto date = ParseIsoDate(part)) list.Add(DayNumber(*date));
  });
  return list.days;
}

std::vector<std::int16_t> ParseYearlyHolidayList(std::string_view text) {
  Holidays list;
  ForEachPart(text, [&list](std::string_view part) {
    if (const auto monthDay = ParseYearlyHoliday(part)) list.AddYearly(*monthDay);
  });
  return list.yearly;
}
