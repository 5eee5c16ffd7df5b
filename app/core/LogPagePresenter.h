#pragma once
// The first page: the period controls, the log grid of the shown range and the
// sums of the user's selection under it. The shown range and its statistics are
// what Print, Export and the statistics page take.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "app/core/LogSession.h"
#include "app/core/MainView.h"
#include "app/core/MouseButton.h"
#include "app/core/Page.h"
#include "app/core/PageHost.h"
#include "platform/RegionalFormats.h"
#include "platform/SettingsStore.h"
#include "views/Grid.h"
#include "views/SelectionRange.h"
#include "views/Statistics.h"

class LogPagePresenter final : public Page {
 public:
  LogPagePresenter(const LogSession& session, SettingsStore& settings, const RegionalFormats& formats, MainView& view,
                   PageHost& host);

  // Lays the grid out and shows the controls, as the window loads.
  void Load();
  // Fills the grid with the shown range, or the blank rows of an empty log.
  void Refresh() override;
  // The open rows' values changed (the same links, grown): shown without filling anew;
  // another number of them fills the grid anew.
  void RefreshOpenRows();
  std::string CopyText() override;

  // The whole log becomes the shown range, as after every reading of the log.
  void SelectWholeLog();
  // The period remembered at the last exit, shown as the user chose it then.
  void RestorePeriod();
  // Remembers the period for the next start.
  void SavePeriod();

  // Clicks and text changes of the period controls; the option and check box
  // handlers are told the state the click left the control in.
  void WholeLogClicked();
  void PeriodClicked();
  void EndOfLogClicked(bool checked);
  void FromTextChanged(const std::string& text);
  void ToTextChanged(const std::string& text);

  void LogGridKey();
  void LogGridMouseDown(MouseButton button);
  // The selection of logGrid has changed (already reported to logGrid); it counts
  // as the user's only after a key or mouse event of the user.
  void LogGridSelectionChanged();
  // The user has selected in logGrid, by a key or the mouse, however many events
  // that took (a drag): the selection handler runs as the user's.
  void LogGridUserSelection();

  // The table's index of logGrid's row (1 = the first under the header); nothing
  // for a row that shows no entry.
  std::optional<std::size_t> TableRow(std::size_t gridRow) const;
  // Whether logGrid's row shows a connection that can be excluded and is: nothing
  // for a row that names none (blank, or begun before the log).
  std::optional<bool> RowExcluded(std::size_t gridRow) const;

  const SelectionRange& Range() const { return range_; }
  const StatisticsRecord& Statistics() const { return stats_; }
  const PeriodControls& Controls() const { return controls_; }

  Grid logGrid;

 private:
  void FillShownRange();
  void ShowEmptyLogGrid();
  void SetEnd(bool checked);
  void UpdatePartialEnabled();
  void ShowControls();
  std::string StartDate(std::int64_t index) const;

  const LogSession& session_;
  SettingsStore& settings_;
  const RegionalFormats& formats_;
  MainView& view_;
  PageHost& host_;
  SelectionRange range_;
  StatisticsRecord stats_;
  PeriodControls controls_;
  // Grid rows 1..shownRows_ show entries range_.first onwards; the blank rows of an
  // empty log show none.
  std::size_t shownRows_ = 0;
  std::size_t openShown_ = 0;    // the open rows after them
  std::size_t openOffered_ = 0;  // the open rows there were at the last filling
  bool userSelecting_ = false;
  bool restoring_ = false;
  bool revertingEnd_ = false;
};
