/*
 * Fills the form of provider costs from the settings and takes it back into them. Taking parses
 * the four amounts first, then converts the two that depend on a chosen period, and reports the
 * first box refused. Both directions need the same separator, because an untouched text is
 * recognised by comparing it with what ShownText gives again.
 */
#include "costs/ServCostsForm.h"

#include "costs/RegionalNumber.h"

namespace {

// A stored text takes precedence over its amount, which is formatted only when there is no text.
std::string ShownText(const FormattedMoney& value, std::string_view separator) {
  return value.text.empty() ? FormatRegionalMoney(value.amount, separator) : value.text;
}

// An empty box counts as zero and shows it.
std::optional<Money> CheckedAmount(std::string& text, std::string_view separator) {
  // This changes the form itself, so the "0" stays even if a later box is refused. A box holding
  // only blanks is not empty and is refused.
  if (text.empty()) text.assign(1, '0');  // assign() sidesteps a false -Wrestrict of GCC 12
  return ParseRegionalMoney(text, separator);
}

// Converting a text that was shown unchanged would round a stored amount again
// ("0.0167" per minute would become "0.017").
template <class Period, class Convert>
std::optional<FormattedMoney> Converted(const std::string& text, Money amount, Period period, Period unchanged,
                                        const FormattedMoney& stored, std::string_view separator, Convert convert) {
  // Text and period must both be unchanged: the same "5" under another period is a different
  // amount and has to be converted.
  if (period == unchanged && text == ShownText(stored, separator)) return stored;
  return convert(amount, period, separator);
}

}  // namespace

ServCostsForm ServCostsFormOf(const CostSettings& settings, std::string_view separator) {
  ServCostsForm form;
  form.chServ = settings.bServCosts;
  form.txtServCon = FormatRegionalMoney(settings.vServConnect, separator);
  form.txtServPeriod = ShownText(settings.vServMinute, separator);
  form.txtServFlat = ShownText(settings.vServFlatMonth, separator);
  form.txtServData = FormatRegionalMoney(settings.vServDataMb, separator);
  form.optWholeMinute = settings.bServRounding;
  return form;
}

std::optional<ServField> TakeServCosts(ServCostsForm& form, CostSettings& settings, std::string_view separator) {
  const auto connect = CheckedAmount(form.txtServCon, separator);
  if (!connect) return ServField::Connect;
  const auto period = CheckedAmount(form.txtServPeriod, separator);
  if (!period) return ServField::Period;
  const auto flat = CheckedAmount(form.txtServFlat, separator);
  if (!flat) return ServField::Flat;
  const auto data = CheckedAmount(form.txtServData, separator);
  if (!data) return ServField::Data;

  const auto perMinute = Converted(form.txtServPeriod, *period, form.cbServPeriod, ServPeriod::Minute,
                                   settings.vServMinute, separator, PerMinuteAmount);
  // A text that parsed as a number can still be refused by the conversion, so the same box may be
  // reported here.
  if (!perMinute) return ServField::Period;
  const auto perMonth = Converted(form.txtServFlat, *flat, form.cbServFlat, FlatPeriod::Month,
                                  settings.vServFlatMonth, separator, PerMonthAmount);
  if (!perMonth) return ServField::Flat;

  // Nothing below can be refused, so the settings take over all boxes or none.
  settings.bServCosts = form.chServ;
  settings.vServConnect = *connect;
  settings.vServMinute = *perMinute;
  settings.vServFlatMonth = *perMonth;
  settings.vServDataMb = *data;
  settings.bServRounding = form.optWholeMinute;
  return std::nullopt;
}
