/*
 * Fills the month table and the usage graph in one calculation from the session's connections and
 * costs. Scrolling only moves the graph's first shown month and redraws it, without calculating
 * again.
 */
#include "app/core/SummaryPresenter.h"

#include "app/core/SumGridLayout.h"
#include "output/ClipboardText.h"
#include "views/MonthlySummary.h"

// graph is declared before formats_ and so initialised first; it therefore takes the parameter,
// not the member.
SummaryPresenter::SummaryPresenter(const LogSession& session, const RegionalFormats& formats, const Clock& clock,
                                   MainView& view)
    : graph(formats), session_(session), formats_(formats), clock_(clock), view_(view) {}

void SummaryPresenter::Load() { SetUpSumGrid(summaryGrid); }

void SummaryPresenter::Refresh() {
  CalcMonthlyStatistics(session_.Table(), session_.Costs(), clock_.Now(), summaryGrid, graph, formats_);
  // The scroll range is read after the calculation has filled the graph.
  view_.ShowGraphScroll(graph.FirstShown(), graph.LastFirstShown());
}

std::string SummaryPresenter::CopyText() { return GridSelectionText(summaryGrid); }

void SummaryPresenter::SummaryGridMouseDown(MouseButton button) {
  if (button == MouseButton::Right) view_.PopUp(PopupMenu::Edit);
}

void SummaryPresenter::ScrollGraph(std::size_t first) {
  graph.SetFirstShown(first);
  graph.ReDraw();
}
