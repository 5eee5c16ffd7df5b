/*
 * Feeds the statistics page. Refresh and CopyText format the same range statistics anew at each
 * call, so the copied text follows what the page shows. ShowBillingPeriod forecasts the period
 * from the session, shows the forecast and the state of its limits, then runs the warnings kept in
 * the settings through NewWarnings to find what is still to be announced.
 */
#include "app/core/StatisticsPresenter.h"

#include <vector>

#include "app/core/UsageWarnings.h"
#include "output/ClipboardText.h"
#include "views/PeriodForecast.h"

StatisticsPresenter::StatisticsPresenter(const LogSession& session, const StatisticsRecord& stats,
                                         SettingsStore& settings, const RegionalFormats& formats,
                                         MessageBoxes& messages, const Clock& clock, MainView& view)
    : session_(session),
      stats_(stats),
      settings_(settings),
      formats_(formats),
      messages_(messages),
      clock_(clock),
      view_(view) {}

void StatisticsPresenter::Refresh() { view_.ShowStatistics(ShowStatistics(stats_, formats_)); }

std::string StatisticsPresenter::CopyText() { return StatisticsPageText(ShowStatistics(stats_, formats_)); }

void StatisticsPresenter::ShowBillingPeriod() {
  // The links still up count so far: the user pays for them (app/core/OpenLinks.h).
  PeriodForecast forecast = ForecastPeriod(session_.Table(), session_.Costs(), clock_.Now());
  // Comes before the showing and the measuring, since both read this forecast.
  AddToForecast(forecast, session_.Open(), clock_.Now());
  view_.ShowForecast(ShowForecast(forecast, formats_));
  const std::vector<LimitUse> uses = MeasureLimits(forecast, session_.Costs().billing);
  view_.ShowUsageWarning(HighestLevel(uses), WarningIndicatorText(uses));
  ToldWarnings told = LoadToldWarnings(settings_);
  const std::vector<std::string> warnings = NewWarnings(uses, forecast.period, told, formats_);
  // Nothing is written here, even if told has just moved to a new period: the next call makes the
  // same move again.
  if (warnings.empty()) return;
  // Kept before they are shown: a warning is told once, whatever happens after.
  SaveToldWarnings(told, settings_);
  for (const std::string& text : warnings) {
    view_.Notify(text);
    messages_.Show(text, MessageIcon::Exclamation, MessageButtons::Ok, MessageAnswer::Ok);
  }
}
