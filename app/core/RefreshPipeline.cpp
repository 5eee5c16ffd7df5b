// RefreshLog, the one pipeline behind every view, and its reading part ReloadLog.
#include "app/core/MainWindowModel.h"
#include "app/core/UsageWarnings.h"
#include "costs/SessionCosts.h"
#include "ingest/SourceErrorText.h"
#include "store/Durations.h"
#include "store/EventFile.h"
#include "views/LogGrid.h"
#include "views/Selection.h"

void MainWindowModel::Advance(int steps) { statusBar.SetValue(statusBar.Value() + steps); }

void MainWindowModel::RefreshLog(RefreshMode mode) {
  // The table and the grid are rebuilt here; a selection reported meanwhile would
  // sum rows that are about to change.
  ++refreshing_;
  struct Done {
    int& depth;
    ~Done() { --depth; }
  } done{refreshing_};
  statusBar.SetMin(0);
  statusBar.SetMax(10);
  statusBar.SetValue(1);
  if (mode == RefreshMode::Reread) {
    statusBar.SetText("Reading log..");
    ReloadLog();
    SelectWholeLog(table_, range_, stats_);
  }
  statusBar.SetText("Analysing log..");
  Advance(1);
  if (mode == RefreshMode::Recost) rebuild_.Forget();  // the durations may stem from other settings
  if (!IsEmptyTable(table_)) {
    if (mode != RefreshMode::Views && !CalcSessionCosts(table_, costs_, mode == RefreshMode::Reread ? newRows_ : 0))
      rebuild_.Forget();  // rows past the failure keep older costs
    statusBar.SetText("Updating user interface..");
    FillShownRange();
    Advance(1);
  } else {
    ShowEmptyLogGrid();
  }
  view_.ShowStatistics(ShowStatistics(stats_, formats_));
  statusBar.SetValue(statusBar.Max());
  if (calcMonthlyStatistics) calcMonthlyStatistics();
  statusBar.SetText("");
  statusBar.SetValue(0);
  // Last, so that a warning's message box stands over a window already up to date.
  ShowBillingPeriod();
}

void MainWindowModel::ShowBillingPeriod() {
  const PeriodForecast forecast = ForecastPeriod(table_, costs_, clock_.Now());
  view_.ShowForecast(ShowForecast(forecast, formats_));
  const std::vector<LimitUse> uses = MeasureLimits(forecast, costs_.billing);
  view_.ShowUsageWarning(HighestLevel(uses), WarningIndicatorText(uses));
  ToldWarnings told = LoadToldWarnings(settings_);
  const std::vector<std::string> warnings = NewWarnings(uses, forecast.period, told, formats_);
  if (warnings.empty()) return;
  // Kept before they are shown: a warning is told once, whatever happens after.
  SaveToldWarnings(told, settings_);
  for (const std::string& text : warnings) {
    view_.Notify(text);
    messages_.Show(text, MessageIcon::Exclamation, MessageButtons::Ok, MessageAnswer::Ok);
  }
}

void MainWindowModel::FillShownRange() {
  const std::int64_t last = static_cast<std::int64_t>(table_.size()) - 1;
  const auto from = controls_.periodOption ? formats_.ParseDate(controls_.fromBox) : std::nullopt;
  if (from) {
    const auto to = controls_.endOfLogBox ? std::nullopt : formats_.ParseDate(controls_.toBox);
    SelectPeriod(table_, *from, to, controls_.endOfLogBox, range_, stats_);
  } else if (controls_.periodOption) {
    // A period that is no longer a date cannot be shown; the whole log is.
    SelectWholeLog(table_, range_, stats_);
  }
  const std::int64_t first = from ? range_.first : 0;
  const std::int64_t lastShown = from ? range_.last : last;
  FillLogGrid(logGrid, table_, first, lastShown, formats_);
  shownRows_ = logGrid.Rows() - 1;
}

void MainWindowModel::ShowEmptyLogGrid() {
  // The header and 17 blank rows: nothing of an earlier log may stay in them.
  logGrid.SetEnabled(false);
  logGrid.SetRows(1);
  logGrid.SetRows(18);
  logGrid.SetEnabled(true);
  shownRows_ = 0;
}

bool MainWindowModel::ReloadLog() {
  bool ok = true;
  statusBar.SetMin(0);
  statusBar.SetMax(10);
  statusBar.SetValue(1);
  const ConnectionSourceSettings source = LoadConnectionSource(settings_);
  const ImportResult imported = sources_.Find(source.key).Import(source);
  ok &= imported.ok;
  sourceError_ = imported.sourceError;
  // Parts count where the rest was read; a log not read at all is told as such.
  unreadableParts_ = imported.sourceError == FileError::None ? imported.unreadableParts : std::vector<std::string>{};
  // A pppd log can become readable or unreadable at any time; the indicator follows.
  if (!sources_.Find(source.key).HasLoggingSwitch()) ShowSourceState();
  if (sourceError_ == FileError::AccessDenied && !deniedShown_) {
    // Said once a session: the import is tried again at every refresh.
    deniedShown_ = true;
    messages_.Show(kPermissionDeniedText, MessageIcon::Exclamation, MessageButtons::Ok, MessageAnswer::Ok);
  }
  importNotice_ = !unreadableParts_.empty() ? PartlyReadableText(unreadableParts_)
                  : imported.noPppdLines    ? kNoPppdLinesText
                                            : "";
  if (!unreadableParts_.empty() && unreadableParts_ != partsTold_)
    messages_.Show(PartlyReadableMessage(unreadableParts_), MessageIcon::Exclamation, MessageButtons::Ok,
                   MessageAnswer::Ok);
  // Told again when the same parts become unreadable after a time they were not.
  partsTold_ = unreadableParts_;
  Advance(1);
  // Rows kept from the last rebuild carry the durations and costs of these settings.
  if (costs_ != rebuiltWith_) rebuild_.Forget();
  rebuiltWith_ = costs_;
  // Reading the events and rebuilding the table are one pass over the file, or over
  // its new part when it only grew.
  const RebuildResult rebuilt = rebuild_.Rebuild(fs_, JoinPath(system_.ProgramDirectory(), kSessionLogName), table_);
  ok &= rebuilt.read && rebuilt.built;
  newRows_ = rebuilt.fromRow;
  Advance(1);
  Advance(2);
  Advance(1);
  ComputeDurations(table_, costs_.additionalConnectSeconds, newRows_);
  Advance(1);
  return ok;
}
