#pragma once
// The second page: the analysis of the shown range, and the billing period under
// way with the warnings of its budget and allowances.
#include <string>

#include "app/core/LogSession.h"
#include "app/core/MainView.h"
#include "app/core/Page.h"
#include "platform/Clock.h"
#include "platform/MessageBoxes.h"
#include "platform/RegionalFormats.h"
#include "platform/SettingsStore.h"
#include "views/Statistics.h"

class StatisticsPresenter final : public Page {
 public:
  // stats: the statistics of the shown range, which the log page keeps.
  StatisticsPresenter(const LogSession& session, const StatisticsRecord& stats, SettingsStore& settings,
                      const RegionalFormats& formats, MessageBoxes& messages, const Clock& clock, MainView& view);

  void Refresh() override;
  std::string CopyText() override;
  // The section on the billing period, the warning field, and each warning not yet
  // told: last in a refresh, so that a warning's message box stands over a window
  // already up to date.
  void ShowBillingPeriod();

 private:
  const LogSession& session_;
  const StatisticsRecord& stats_;
  SettingsStore& settings_;
  const RegionalFormats& formats_;
  MessageBoxes& messages_;
  const Clock& clock_;
  MainView& view_;
};
