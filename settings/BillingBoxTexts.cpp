/*
 * Turns billing settings into the texts of edit boxes and back. BillingBoxTextsOf shows an unset
 * limit as an empty box; TakeBillingTexts checks the boxes one after another and stops at the
 * first bad one, giving that box and its message instead of settings. A limit typed as 0 is taken
 * like an empty box, as no limit.
 */
#include "settings/BillingBoxTexts.h"

#include <charconv>

#include "settings/RegionalNumber.h"

namespace {

std::string_view Trim(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::string CountText(const std::optional<std::int64_t>& n) { return n ? std::to_string(*n) : ""; }

// Empty and 0 mean no limit; nothing inside the outer optional when the text is not
// valid or beyond max.
std::optional<std::optional<std::int64_t>> TakeLimit(std::string_view text, std::int64_t max) {
  if (Trim(text).empty()) return std::optional<std::int64_t>{};
  const auto n = ParseCount(text);
  if (!n || *n > max) return std::nullopt;
  // With max 100, "0" gives a filled outer optional with nothing inside, "100" gives 100, and
  // "101" has already failed above.
  return *n == 0 ? std::optional<std::int64_t>{} : n;
}

}  // namespace

const char* DataAllowanceNotValid(DataUnit unit) {
  switch (unit) {
    case DataUnit::Megabytes: return kDataAllowanceNotValid;
    case DataUnit::Gigabytes: return kGigabytesNotValid;
    case DataUnit::Mebibytes: return kMebibytesNotValid;
    // Leaves the switch for the return below, so that every path returns a text.
    case DataUnit::Gibibytes: break;
  }
  return kGibibytesNotValid;
}

std::optional<std::int64_t> ParseCount(std::string_view text) {
  text = Trim(text);
  std::int64_t n = 0;
  // Parsing stops at the first character that is no digit: "12a" yields 12 without an error, and
  // only the comparison of end refuses it. A number too large for 64 bits sets error.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), n);
  if (text.empty() || error != std::errc{} || end != text.data() + text.size() || n < 0) return std::nullopt;
  return n;
}

BillingBoxTexts BillingBoxTextsOf(const BillingSettings& settings, std::string_view decimalSeparator) {
  return BillingBoxTexts{std::to_string(settings.periodStartDay),
                         settings.budget ? FormatRegionalMoney(*settings.budget, decimalSeparator) : "",
                         settings.dataAllowanceBytes
                             ? ExactUnitText(*settings.dataAllowanceBytes, settings.dataAllowanceUnit, decimalSeparator)
                             : "",
                         CountText(settings.timeAllowanceMinutes),
                         settings.allowanceBytes,
                         settings.dataAllowanceUnit};
}

BillingTake TakeBillingTexts(const BillingBoxTexts& texts, std::string_view decimalSeparator) {
  BillingTake take;
  // Fills the shared take and returns a copy, leaving settings unassigned.
  const auto fail = [&take](BillingBox box, const char* message) {
    take.invalidBox = box;
    take.message = message;
    return take;
  };
  BillingSettings s;
  // "last" is the day every month has at its end: 31, falling back to the month's last day.
  // The user's language has its own word for it; the English one is always understood.
  const auto lower = [](std::string word) {
    // Only A to Z change; the bytes of other UTF-8 letters stay, so those must match the
    // translated word in case too.
    for (char& c : word) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return word;
  };
  const std::string word = lower(std::string(Trim(texts.periodStartDay)));
  const bool lastDay = word == "last" || word == lower(Tr("Settings", kLastDayWord));
  const auto day =
      lastDay ? std::optional<std::int64_t>(BillingSettings::kLastStartDay) : ParseCount(texts.periodStartDay);
  // Checked while still 64 bits wide, so the cast to int below cannot cut a huge number down to a
  // valid day.
  if (!day || *day < BillingSettings::kFirstStartDay || *day > BillingSettings::kLastStartDay)
    return fail(BillingBox::PeriodStartDay, kStartDayNotValid);
  s.periodStartDay = static_cast<int>(*day);

  if (!Trim(texts.budget).empty()) {
    const auto budget = ParseRegionalMoney(texts.budget, decimalSeparator);
    if (!budget || budget->units < 0) return fail(BillingBox::Budget, kBudgetNotValid);
    if (budget->units > 0) s.budget = budget;
  }
  if (!Trim(texts.dataAllowance).empty()) {
    // Fractions are kept to the byte; the bound is whole units, as the message says.
    const DataUnit unit = texts.dataAllowanceUnit;
    const auto bytes = ParseUnitBytes(texts.dataAllowance, decimalSeparator, unit);
    // Compared in bytes, so with a bound of 10 units 10 passes and 10.5 does not.
    if (!bytes || *bytes > MaxWholeUnits(unit) * UnitBytes(unit))
      return fail(BillingBox::DataAllowance, DataAllowanceNotValid(unit));
    if (*bytes > 0) s.dataAllowanceBytes = bytes;
  }
  // Kept even when the box is empty, so the chosen unit is not lost.
  s.dataAllowanceUnit = texts.dataAllowanceUnit;
  const auto time = TakeLimit(texts.timeAllowanceMinutes, BillingSettings::kMaxTimeAllowanceMinutes);
  if (!time) return fail(BillingBox::TimeAllowance, kTimeAllowanceNotValid);
  s.timeAllowanceMinutes = *time;
  s.allowanceBytes = texts.allowanceBytes;
  take.settings = s;
  return take;
}
