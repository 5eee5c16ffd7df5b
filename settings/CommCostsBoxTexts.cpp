/*
 * Moves the communication costs into the dialog's texts and back, while the zones of the week
 * travel through a RateTable beside the form. LoadRateTable must have filled that table before
 * TakeCommCosts, which copies all its hours over the settings' zones.
 */
#include "settings/CommCostsBoxTexts.h"

#include "settings/RegionalNumber.h"

CommCostsBoxTexts CommCostsBoxTextsOf(const CostSettings& settings, std::string_view separator) {
  CommCostsBoxTexts form;
  form.enabledBox = settings.commCostsOn;
  form.connectChargeBox = FormatRegionalMoney(settings.commConnectCharge, separator);
  // Zones count from 1 and index commRates directly, but the boxes count from 0: zone 3 goes to
  // rateBoxes[2].
  for (std::size_t zone = 1; zone <= 3; ++zone)
    form.rateBoxes[zone - 1] = FormatRegionalMoney(settings.commRates[zone], separator);
  form.delayBox = std::to_string(settings.commRateDelayMinutes);
  form.holidays = settings.holidays;
  return form;
}

void LoadRateTable(RateTable& rates, const RateZoneTable& table) {
  // SetData takes the hour first and At the day first; swapped numbers would still compile.
  for (std::int16_t day = 1; day <= 7; ++day)
    for (std::int16_t hour = 0; hour < 24; ++hour) rates.SetData(hour, day, table.At(day, hour));
}

std::optional<std::int64_t> HolidayOf(std::string_view text) {
  const auto date = ParseIsoDate(text);
  if (!date) return std::nullopt;
  return DayNumber(*date);
}

// A full date is tried first, so "2024-12-25" adds one day and "12-25" falls through to the yearly
// list.
bool AddTypedHoliday(Holidays& holidays, std::string_view text) {
  if (const auto day = HolidayOf(text)) {
    holidays.Add(*day);
    return true;
  }
  if (const auto monthDay = ParseYearlyHoliday(text)) {
    holidays.AddYearly(*monthDay);
    return true;
  }
  return false;
}

std::optional<CommField> TakeCommCosts(const CommCostsBoxTexts& form, const RateTable& rates, CostSettings& settings,
                                       std::string_view separator) {
  // The typed date joins a copy, so the settings' holidays stay as they were when a later box
  // stops the take.
  Holidays holidays = form.holidays;
  if (!form.holidayDateBox.empty() && !AddTypedHoliday(holidays, form.holidayDateBox)) return CommField::HolidayDate;
  settings.commCostsOn = form.enabledBox;
  const auto connect = ParseRegionalMoney(form.connectChargeBox, separator);
  if (!connect) return CommField::ComCon;
  settings.commConnectCharge = *connect;
  const auto delay = ParseRegionalInt16(form.delayBox, separator);
  if (!delay) return CommField::Delay;
  settings.commRateDelayMinutes = *delay;
  // Listed in zone order, so a bad text for zone 2 gives back kRateFields[1], which is Rate2.
  constexpr CommField kRateFields[] = {CommField::Rate1, CommField::Rate2, CommField::Rate3};
  for (std::size_t zone = 1; zone <= 3; ++zone) {
    const auto rate = ParseRegionalMoney(form.rateBoxes[zone - 1], separator);
    if (!rate) return kRateFields[zone - 1];
    settings.commRates[zone] = *rate;
  }
  for (std::int16_t day = 1; day <= 7; ++day)
    for (std::int16_t hour = 0; hour < 24; ++hour)
      settings.commRateZones.At(day, hour) = rates.GetHourDaySetting(hour, day);
  settings.holidays = holidays;
  return std::nullopt;
}
