/*
 * Carries the service costs from the settings to the dialog's texts and back. The way back has
 * three stages: each box is parsed, the time and flat charges are converted to per minute and per
 * month, and only then are the settings written. A failure in the first two stages returns the
 * field at fault with the settings untouched, though empty boxes already passed now hold "0".
 */
#include "settings/ServCostsBoxTexts.h"

#include "settings/RegionalNumber.h"

namespace {

// The stored text takes precedence, because it keeps the pattern the amount was written in; the
// amount is formatted only when there is no text.
std::string ShownText(const FormattedMoney& value, std::string_view separator) {
  return value.text.empty() ? FormatRegionalMoney(value.amount, separator) : value.text;
}

// An empty box counts as zero and shows it.
std::optional<Money> CheckedAmount(std::string& text, std::string_view separator) {
  if (text.empty()) text.assign(1, '0');  // assign() sidesteps a false -Wrestrict of GCC 12
  return ParseRegionalMoney(text, separator);
}

// Converting a text that was shown unchanged would round a stored amount again
// ("0.0167" per minute would become "0.017").
template <class Period, class Convert>
std::optional<FormattedMoney> Converted(const std::string& text, Money amount, Period period, Period unchanged,
                                        const FormattedMoney& stored, std::string_view separator, Convert convert) {
  // Both conditions are needed: "1.00" left as it was but switched to Hour is a new charge and
  // becomes "0.0167".
  if (period == unchanged && text == ShownText(stored, separator)) return stored;
  return convert(amount, period, separator);
}

}  // namespace

ServCostsBoxTexts ServCostsBoxTextsOf(const CostSettings& settings, std::string_view separator) {
  ServCostsBoxTexts form;
  form.servEnabledBox = settings.servCostsOn;
  form.servConnectBox = FormatRegionalMoney(settings.servConnectCharge, separator);
  // The two period lists keep their defaults, Minute and Month, which are the units these stored
  // charges are in.
  form.servPeriodBox = ShownText(settings.servMinuteCharge, separator);
  form.servFlatBox = ShownText(settings.servFlatMonthCharge, separator);
  form.servDataBox = FormatRegionalMoney(settings.servMegabyteCharge, separator);
  form.wholeMinuteOption = settings.servRoundsUpToMinutes;
  return form;
}

std::optional<ServField> TakeServCosts(ServCostsBoxTexts& form, CostSettings& settings, std::string_view separator) {
  const auto connect = CheckedAmount(form.servConnectBox, separator);
  if (!connect) return ServField::Connect;
  const auto period = CheckedAmount(form.servPeriodBox, separator);
  if (!period) return ServField::Period;
  const auto flat = CheckedAmount(form.servFlatBox, separator);
  if (!flat) return ServField::Flat;
  const auto data = CheckedAmount(form.servDataBox, separator);
  if (!data) return ServField::Data;

  // Converted() compares with the stored charge, so this must run before the settings are
  // overwritten.
  const auto perMinute = Converted(form.servPeriodBox, *period, form.servPeriodList, ServPeriod::Minute,
                                   settings.servMinuteCharge, separator, PerMinuteAmount);
  if (!perMinute) return ServField::Period;
  const auto perMonth = Converted(form.servFlatBox, *flat, form.servFlatList, FlatPeriod::Month,
                                  settings.servFlatMonthCharge, separator, PerMonthAmount);
  if (!perMonth) return ServField::Flat;

  // Nothing from here on can reject a value, so the settings are taken whole or not at all.
  settings.servCostsOn = form.servEnabledBox;
  settings.servConnectCharge = *connect;
  settings.servMinuteCharge = *perMinute;
  settings.servFlatMonthCharge = *perMonth;
  settings.servMegabyteCharge = *data;
  settings.servRoundsUpToMinutes = form.wholeMinuteOption;
  return std::nullopt;
}
