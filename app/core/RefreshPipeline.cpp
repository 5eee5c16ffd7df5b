// RefreshLog, the one pipeline behind every view, and its reading part ReloadLog.
#include "app/core/MainWindowPresenter.h"
#include "ingest/SourceErrorText.h"
#include "platform/Translation.h"

void MainWindowPresenter::Advance(int steps) { statusBar.SetValue(statusBar.Value() + steps); }

void MainWindowPresenter::RefreshLog(RefreshMode mode) {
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
    statusBar.SetText(Tr("Status", "Reading log.."));
    ReloadLog();
    log_.SelectWholeLog();
  }
  statusBar.SetText(Tr("Status", "Analysing log.."));
  Advance(1);
  if (mode != RefreshMode::Views) session_.Price(mode == RefreshMode::Recost ? Pricing::All : Pricing::NewRows);
  session_.PriceOpen(clock_.Now());
  const bool empty = IsEmptyTable(session_.Table());
  if (!empty) statusBar.SetText(Tr("Status", "Updating user interface.."));
  for (Page* page : pages_) page->Refresh();
  if (!empty) Advance(1);
  statusBar.SetValue(statusBar.Max());
  statusBar.SetText("");
  if (liveTicking_) ShowLiveStatus();
  statusBar.SetValue(0);
  // Last, so that a warning's message box stands over a window already up to date.
  statistics_.ShowBillingPeriod();
  StartLiveTicks();
}

bool MainWindowPresenter::ReloadLog() {
  bool ok = true;
  statusBar.SetMin(0);
  statusBar.SetMax(10);
  statusBar.SetValue(1);
  const ImportResult imported = session_.Import();
  const ConnectionSourceSettings& source = session_.ImportedSource();
  ok &= imported.ok;
  const std::vector<std::string>& unreadableParts = session_.UnreadableParts();
  // A pppd log can become readable or unreadable at any time; the indicator follows.
  if (!sources_.Find(source.key).HasLoggingSwitch()) ShowSourceState();
  if (session_.SourceError() == FileError::AccessDenied && !deniedShown_) {
    // Said once a session: the import is tried again at every refresh.
    deniedShown_ = true;
    messages_.Show(Tr("Sources", kPermissionDeniedText), MessageIcon::Exclamation, MessageButtons::Ok,
                   MessageAnswer::Ok);
  }
  importNotice_ = !unreadableParts.empty() ? PartlyReadableText(unreadableParts)
                  : imported.noPppdLines   ? Tr("Sources", kNoPppdLinesText)
                                           : "";
  if (!unreadableParts.empty() && unreadableParts != partsTold_)
    messages_.Show(PartlyReadableMessage(unreadableParts), MessageIcon::Exclamation, MessageButtons::Ok,
                   MessageAnswer::Ok);
  // Told again when the same parts become unreadable after a time they were not.
  partsTold_ = unreadableParts;
  Advance(1);
  ok &= session_.Rebuild();
  Advance(1);
  Advance(2);
  Advance(1);
  session_.ComputeDurations();
  Advance(1);
  return ok;
}
