/*
 * Carries the communication costs from the settings to the dialog's texts and rate table, and back
 * once the user confirms. The way back parses one text after another with the given separator and
 * names the first field that fails, so the caller can point to it.
 */
#include "costs/CommCostsForm.h"

#include "costs/RegionalNumber.h"

CommCostsForm CommCostsFormOf(const CostSettings& settings, std::string_view separator) {
  CommCostsForm form;
  form.chEnabled = settings.bCommCosts;
  form.txtComCon = FormatRegionalMoney(settings.vCommConnect, separator);
  for (std::size_t zone = 1; zone <= 3; ++zone)
    form.txtRate[zone - 1] = FormatRegionalMoney(settings.vCommRate[zone], separator);
  form.txtDelay = std::to_string(settings.vCommRateDelayMinutes);
  return form;
}

void LoadRateTable(clsRates& rates, const RateZoneTable& table) {
  // SetData takes the hour before the day, RateZoneTable::At the day before the hour.
  for (std::int16_t day = 1; day <= 7; ++day)
    for (std::int16_t hour = 0; hour < 24; ++hour) rates.SetData(hour, day, table.At(day, hour));
}

std::optional<CommField> TakeCommCosts(const CommCostsForm& form, const clsRates& rates, CostSettings& settings,
                                       std::string_view separator) {
  settings.bCommCosts = form.chEnabled;
  const auto connect = ParseRegionalMoney(form.txtComCon, separator);
  if (!connect) return CommField::ComCon;
  settings.vCommConnect = *connect;
  const auto delay = ParseRegionalInt16(form.txtDelay, separator);
  if (!delay) return CommField::Delay;
  settings.vCommRateDelayMinutes = *delay;
  // In zone order, so zone 2 reports element 1, Rate2.
  constexpr CommField kRateFields[] = {CommField::Rate1, CommField::Rate2, CommField::Rate3};
  for (std::size_t zone = 1; zone <= 3; ++zone) {
    const auto rate = ParseRegionalMoney(form.txtRate[zone - 1], separator);
    if (!rate) return kRateFields[zone - 1];
    settings.vCommRate[zone] = *rate;
  }
  // Reached only when every text has parsed, so a bad number leaves the zone table as it was.
  for (std::int16_t day = 1; day <= 7; ++day)
    for (std::int16_t hour = 0; hour < 24; ++hour)
      settings.vCommRatesDay.At(day, hour) = rates.iGetHourDaySetting(hour, day);
  return std::nullopt;
}
