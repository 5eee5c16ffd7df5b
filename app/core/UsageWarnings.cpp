#include "app/core/UsageWarnings.h"

#include <algorithm>
#include <limits>

namespace {

constexpr const char* kPeriodKey = "sWarnedPeriod";
constexpr const char* kToldKey = "sWarningsShown";
constexpr const char* kWarningsSection = "State";

const char* Name(UsageLimit limit) {
  switch (limit) {
    case UsageLimit::Budget: return "Budget";
    case UsageLimit::Data: return "Data";
    case UsageLimit::Time: break;
  }
  return "Time";
}

LimitUse Measure(UsageLimit limit, std::int64_t used, std::int64_t allowed) {
  LimitUse use{limit, used, allowed, WarningLevel::None, 0};
  use.percent = static_cast<int>(std::min<Int128>(Int128{used} * 100 / allowed, 100000));
  if (Int128{used} * 100 >= Int128{allowed} * 100) use.level = WarningLevel::Reached;
  else if (Int128{used} * 100 >= Int128{allowed} * kNearPercent) use.level = WarningLevel::Near;
  return use;
}

// What was told names the limit's value too ("Budget80:900000"), so a changed
// limit is owed its own warnings in the same period.
std::string ToldKey(const LimitUse& use, int percent) {
  return std::string(Name(use.limit)) + std::to_string(percent) + ':' + std::to_string(use.allowed);
}

std::string DayText(const CivilDay& d) {
  const auto two = [](int n) { return std::string(n < 10 ? "0" : "") + std::to_string(n); };
  return std::to_string(d.year) + '-' + two(d.month) + '-' + two(d.day);
}

std::string Amounts(const LimitUse& use, const RegionalFormats& formats) {
  switch (use.limit) {
    case UsageLimit::Budget: return formats.Currency(Money{use.used}) + " of " + formats.Currency(Money{use.allowed});
    case UsageLimit::Data: return MegabytesText(use.used, formats) + " of " + MegabytesText(use.allowed, formats);
    case UsageLimit::Time: break;
  }
  return std::to_string(use.used / 60) + " of " + std::to_string(use.allowed / 60) + " minutes";
}

std::string Message(const LimitUse& use, const RegionalFormats& formats) {
  static const char* const kWhat[] = {"budget", "data allowance", "time allowance"};
  const std::string what = kWhat[static_cast<int>(use.limit)];
  if (use.level == WarningLevel::Reached)
    return "The " + what + " of this billing period is used up: " + Amounts(use, formats) + ".";
  return std::to_string(use.percent) + " % of the " + what +
         " of this billing period is used: " + Amounts(use, formats) + ".";
}

}  // namespace

// The allowance in bytes or seconds; one beyond what a period can use counts as
// the largest number there is, instead of wrapping round to nonsense.
std::int64_t Scaled(std::int64_t amount, std::int64_t unit) {
  const Int128 v = Int128{amount} * unit;
  return v > std::numeric_limits<std::int64_t>::max() ? std::numeric_limits<std::int64_t>::max()
                                                      : static_cast<std::int64_t>(v);
}

std::vector<LimitUse> MeasureLimits(const PeriodForecast& f, const BillingSettings& settings) {
  std::vector<LimitUse> uses;
  if (settings.budget && settings.budget->units > 0)
    uses.push_back(Measure(UsageLimit::Budget, f.CostSoFar().units, settings.budget->units));
  if (settings.dataAllowanceMegabytes && *settings.dataAllowanceMegabytes > 0) {
    const std::int64_t bytes = settings.allowanceBytes == AllowanceBytes::Sent       ? f.transmitted
                               : settings.allowanceBytes == AllowanceBytes::Received ? f.received
                                                                                     : f.transmitted + f.received;
    uses.push_back(Measure(UsageLimit::Data, bytes, Scaled(*settings.dataAllowanceMegabytes, 1000000)));
  }
  if (settings.timeAllowanceMinutes && *settings.timeAllowanceMinutes > 0)
    uses.push_back(Measure(UsageLimit::Time, f.usageSeconds, Scaled(*settings.timeAllowanceMinutes, 60)));
  return uses;
}

WarningLevel HighestLevel(const std::vector<LimitUse>& uses) {
  WarningLevel level = WarningLevel::None;
  for (const LimitUse& u : uses) level = std::max(level, u.level);
  return level;
}

ToldWarnings LoadToldWarnings(SettingsStore& store) {
  ToldWarnings told;
  told.period = store.ReadText(kWarningsSection, kPeriodKey, "");
  const std::string list = store.ReadText(kWarningsSection, kToldKey, "");
  std::size_t begin = 0;
  while (begin < list.size()) {
    const std::size_t end = std::min(list.find(' ', begin), list.size());
    if (end > begin) told.told.push_back(list.substr(begin, end - begin));
    begin = end + 1;
  }
  return told;
}

bool SaveToldWarnings(const ToldWarnings& told, SettingsStore& store) {
  std::string list;
  for (const std::string& t : told.told) list += (list.empty() ? "" : " ") + t;
  store.BeginBatch();
  bool ok = store.Write(kWarningsSection, kPeriodKey, told.period);
  ok &= store.Write(kWarningsSection, kToldKey, list);
  return store.EndBatch() && ok;
}

std::vector<std::string> NewWarnings(const std::vector<LimitUse>& uses, const BillingPeriod& period, ToldWarnings& told,
                                     const RegionalFormats& formats) {
  const std::string day = DayText(period.first);
  if (told.period != day) told = ToldWarnings{day, {}};
  std::vector<std::string> messages;
  for (const LimitUse& use : uses) {
    if (use.level == WarningLevel::None) continue;
    const int percent = use.level == WarningLevel::Reached ? 100 : kNearPercent;
    // A key without a value was kept by an older version, which told it for whatever limit was set.
    const auto isTold = [&](int threshold) {
      const std::string bare = std::string(Name(use.limit)) + std::to_string(threshold);
      return std::find_if(told.told.begin(), told.told.end(), [&](const std::string& t) {
               return t == bare || t == ToldKey(use, threshold);
             }) != told.told.end();
    };
    if (isTold(percent)) continue;
    const std::string near = ToldKey(use, kNearPercent);
    const std::string reached = ToldKey(use, 100);
    messages.push_back(Message(use, formats));
    if (!isTold(kNearPercent)) told.told.push_back(near);
    if (use.level == WarningLevel::Reached) told.told.push_back(reached);
  }
  return messages;
}

std::string WarningIndicatorText(const std::vector<LimitUse>& uses) {
  const LimitUse* most = nullptr;
  for (const LimitUse& u : uses)
    if (u.level != WarningLevel::None && (!most || u.percent > most->percent)) most = &u;
  if (!most) return "";
  return std::string(Name(most->limit)) + " " + std::to_string(most->percent) + " %";
}
