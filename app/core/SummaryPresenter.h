#pragma once
// The third page: the table of months with their averages, and the usage graph
// under it, computed from the log session's connections at every refresh.
#include <cstddef>
#include <string>

#include "app/core/LogSession.h"
#include "app/core/MainView.h"
#include "app/core/MouseButton.h"
#include "app/core/Page.h"
#include "platform/Clock.h"
#include "platform/RegionalFormats.h"
#include "views/Grid.h"
#include "views/UsageGraph.h"

class SummaryPresenter final : public Page {
 public:
  SummaryPresenter(const LogSession& session, const RegionalFormats& formats, const Clock& clock, MainView& view);

  // Lays the grid out, as the window loads.
  void Load();
  void Refresh() override;
  std::string CopyText() override;
  void SummaryGridMouseDown(MouseButton button);
  // Shows the graph's months from first on.
  void ScrollGraph(std::size_t first);

  Grid summaryGrid;
  UsageGraph graph;

 private:
  const LogSession& session_;
  const RegionalFormats& formats_;
  const Clock& clock_;
  MainView& view_;
};
