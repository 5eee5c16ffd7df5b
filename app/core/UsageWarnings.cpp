/*
 * Turns a period's use of its limits into warnings and keeps track of those already told.
 * MeasureLimits gives each limit a percentage and a level, from which HighestLevel and
 * WarningIndicatorText make the indicator. NewWarnings compares the same list with the keys in a
 * ToldWarnings, returns the messages still owed and adds their keys. The caller loads that record
 * before and saves it after, since NewWarnings changes it only in memory.
 */
#include "app/core/UsageWarnings.h"

#include <algorithm>

#include "platform/SettingsKeys.h"
#include "platform/Translation.h"

namespace {

// The limit's name in what is kept of the warnings told; never translated.
const char* Name(UsageLimit limit) {
  // Stored keys begin with these words, so another spelling would make warnings already told look
  // new.
  switch (limit) {
    case UsageLimit::Budget: return "Budget";
    case UsageLimit::Data: return "Data";
    case UsageLimit::Time: break;
  }
  return "Time";
}

LimitUse Measure(const PeriodLimit& limit) {
  LimitUse use{limit, WarningLevel::None, 0};
  const std::int64_t used = use.used, allowed = use.allowed;
  // allowed is the divisor and must not be zero. The product is taken in 128 bits because a large
  // byte count times 100 can pass 64 bits, and the cap of 100000 keeps the result within int. 1700
  // of 2000 gives 85 and the level Near.
  use.percent = static_cast<int>(std::min<Int128>(Int128{used} * 100 / allowed, 100000));
  if (Int128{used} * 100 >= Int128{allowed} * 100) use.level = WarningLevel::Reached;
  else if (Int128{used} * 100 >= Int128{allowed} * kNearPercent) use.level = WarningLevel::Near;
  return use;
}

// What was told names the limit's value too ("Budget80:900000"), so a changed
// limit is owed its own warnings in the same period.
std::string ToldKey(const LimitUse& use, const std::string& what) {
  return std::string(Name(use.limit)) + what + ':' + std::to_string(use.allowed);
}
std::string ToldKey(const LimitUse& use, int percent) { return ToldKey(use, std::to_string(percent)); }
constexpr const char* kRunsOut = "RunsOut";

// One sentence a limit, so that a translation can bend the limit's name as its grammar wants.
const char* OfLimit(UsageLimit limit, const char* budget, const char* data, const char* time) {
  switch (limit) {
    case UsageLimit::Budget: return budget;
    case UsageLimit::Data: return data;
    case UsageLimit::Time: break;
  }
  return time;
}

// Written without the regional formats, so that the stored day still compares equal after the user
// changes them; 5 March 2024 gives 2024-03-05.
std::string DayText(const CivilDay& d) {
  const auto two = [](int n) { return std::string(n < 10 ? "0" : "") + std::to_string(n); };
  return std::to_string(d.year) + '-' + two(d.month) + '-' + two(d.day);
}

std::string Amounts(const LimitUse& use, const RegionalFormats& formats) {
  // Seconds are cut to whole minutes: 5999 of 6000 reads 99 of 100 minutes.
  if (use.limit == UsageLimit::Time)
    return Fill(Tr("Warnings", "%1 of %2 minutes"), {std::to_string(use.used / 60), std::to_string(use.allowed / 60)});
  return Fill(Tr("Warnings", "%1 of %2"),
              {LimitAmountText(use, use.used, formats), LimitAmountText(use, use.allowed, formats)});
}

// "At this rate the data allowance runs out on 24 Nov: 1.20 GB of 2.00 GB used so far."
std::string RunsOutMessage(const LimitUse& use, const RegionalFormats& formats) {
  // runsOut must hold a day here; NewWarnings checks that before it calls.
  const CivilDay& day = *use.runsOut;
  const char* const text =
      OfLimit(use.limit, TR_NOOP("Warnings", "At this rate the budget runs out on %1: %2 used so far."),
              TR_NOOP("Warnings", "At this rate the data allowance runs out on %1: %2 used so far."),
              TR_NOOP("Warnings", "At this rate the time allowance runs out on %1: %2 used so far."));
  return Fill(Tr("Warnings", text),
              {std::to_string(day.day) + ' ' + formats.MonthName(day.month, true), Amounts(use, formats)});
}

std::string Message(const LimitUse& use, const RegionalFormats& formats) {
  if (use.level == WarningLevel::Reached) {
    const char* const text =
        OfLimit(use.limit, TR_NOOP("Warnings", "The budget of this billing period is used up: %1."),
                TR_NOOP("Warnings", "The data allowance of this billing period is used up: %1."),
                TR_NOOP("Warnings", "The time allowance of this billing period is used up: %1."));
    return Fill(Tr("Warnings", text), {Amounts(use, formats)});
  }
  // Names the real percentage and not the threshold, so a first warning at 85 % says 85.
  const char* const text =
      OfLimit(use.limit, TR_NOOP("Warnings", "%1 % of the budget of this billing period is used: %2."),
              TR_NOOP("Warnings", "%1 % of the data allowance of this billing period is used: %2."),
              TR_NOOP("Warnings", "%1 % of the time allowance of this billing period is used: %2."));
  return Fill(Tr("Warnings", text), {std::to_string(use.percent), Amounts(use, formats)});
}

}  // namespace

std::vector<LimitUse> MeasureLimits(const PeriodForecast& f, const BillingSettings& settings) {
  std::vector<LimitUse> uses;
  for (const PeriodLimit& limit : MeasurePeriodLimits(f, settings)) uses.push_back(Measure(limit));
  return uses;
}

WarningLevel HighestLevel(const std::vector<LimitUse>& uses) {
  WarningLevel level = WarningLevel::None;
  // Relies on the enumerators standing in rising order; an empty list stays at None.
  for (const LimitUse& u : uses) level = std::max(level, u.level);
  return level;
}

ToldWarnings LoadToldWarnings(SettingsStore& store) {
  ToldWarnings told;
  told.period = store.ReadText(kStateSection, kWarnedPeriodKey, "");
  const std::string list = store.ReadText(kStateSection, kWarningsShownKey, "");
  std::size_t begin = 0;
  // Splits at spaces and skips empty pieces. In "Data80:500 Data100:500" the first key ends at 10
  // and the next begins at 11; no further space is found, so end becomes the size, 22, and begin
  // moves to 23, which ends the loop.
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
  bool ok = store.Write(kStateSection, kWarnedPeriodKey, told.period);
  ok &= store.Write(kStateSection, kWarningsShownKey, list);
  // EndBatch stands first so that the batch is closed even when a write failed.
  return store.EndBatch() && ok;
}

std::vector<std::string> NewWarnings(const std::vector<LimitUse>& uses, const BillingPeriod& period, ToldWarnings& told,
                                     const RegionalFormats& formats) {
  const std::string day = DayText(period.first);
  // A new period drops all the keys, so every threshold is owed again.
  if (told.period != day) told = ToldWarnings{day, {}};
  std::vector<std::string> messages;
  const auto isKept = [&told](const std::string& key) {
    return std::find(told.told.begin(), told.told.end(), key) != told.told.end();
  };
  for (const LimitUse& use : uses) {
    if (use.level != WarningLevel::None) {
      const int percent = use.level == WarningLevel::Reached ? 100 : kNearPercent;
      // A key without a value was kept by an older version, which told it for whatever limit was set.
      const auto isTold = [&](int threshold) {
        return isKept(std::string(Name(use.limit)) + std::to_string(threshold)) || isKept(ToldKey(use, threshold));
      };
      if (!isTold(percent)) {
        messages.push_back(Message(use, formats));
        // Use that jumps from 70 % to 100 % gives one message but both keys. Without the lower
        // key, falling back under 100 % would bring the 80 % warning afterwards.
        if (!isTold(kNearPercent)) told.told.push_back(ToldKey(use, kNearPercent));
        if (use.level == WarningLevel::Reached) told.told.push_back(ToldKey(use, 100));
      }
    }
    // A reached limit has no day it runs out on: its 100 % warning says more.
    if (use.runsOut && !isKept(ToldKey(use, kRunsOut))) {
      messages.push_back(RunsOutMessage(use, formats));
      // The key holds no day, so a forecast day that shifts later in the period is not told again.
      told.told.push_back(ToldKey(use, kRunsOut));
    }
  }
  return messages;
}

std::string WarningIndicatorText(const std::vector<LimitUse>& uses) {
  const LimitUse* most = nullptr;
  // Only a greater percentage replaces the choice, so of two limits at 85 % the earlier one is
  // named.
  for (const LimitUse& u : uses)
    if (u.level != WarningLevel::None && (!most || u.percent > most->percent)) most = &u;
  if (!most) return "";
  const char* const text = OfLimit(most->limit, TR_NOOP("Warnings", "Budget %1 %"), TR_NOOP("Warnings", "Data %1 %"),
                                   TR_NOOP("Warnings", "Time %1 %"));
  return Fill(Tr("Warnings", text), {std::to_string(most->percent)});
}
