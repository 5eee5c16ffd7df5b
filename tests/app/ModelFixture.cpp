/*
 * Builds the model the way a program start does and gives the tests short ways to prepare its
 * files, act as the user and read back what was shown. Start may be called repeatedly: it replaces
 * the model, while settings, files and recorded output carry over. The readers of the grid and
 * UserSelects need a model, so Start comes first.
 */
#include "ModelFixture.h"

#include <cmath>

#include "sources/ConnectionSources.h"
#include "store/EventFile.h"
#include "support/AppendConnection.h"
#include "types/EventCodes.h"

MainWindowPresenter& ModelFixture::Start() {
  // Each start reads through logFiles and pppdLogCandidates as they stand then.
  programSources.push_back(std::make_unique<ConnectionSourceList>(MakeConnectionSources(
      {files.fs, files.system, logFiles, nullptr, pppdLogCandidates, false, networkManagerRunning})));
  // A test's own sources win; the list just made is used only when there are none.
  const ConnectionSourceList& chosen = sources.Size() > 0 ? sources : *programSources.back();
  // The old model is destroyed only after the new one is built, and its source list stays in
  // programSources.
  model = std::make_unique<MainWindowPresenter>(
      MainWindowServices{files.fs, files.system, files.registry, settings, formats, boxes, timer, clock, chosen}, view);
  model->Load(statBar, enable);
  model->Activate();
  return *model;
}

void ModelFixture::AddSession(int y, int mo, int d, int h, int mi, int s, int seconds, int transmitted, int received) {
  // A failed ASSERT leaves only this helper; the calling test goes on.
  ASSERT_EQ(
      AppendConnection(files.fs, files.SessionLog(), *MakeDateTime(y, mo, d, h, mi, s), seconds, transmitted, received),
      FileError::None);
}

void ModelFixture::Adapter(const std::string& number, const std::string& logging) {
  WriteFile(files.dir / "system.reg",
            "REGEDIT4\r\n\r\n[HKEY_LOCAL_MACHINE\\System\\CurrentControlSet\\Services\\Class\\Net\\" + number +
                "]\r\n\"DeviceVxDs\"=\"pppmac.vxd\"\r\n\"Logging\"=\"" + logging + "\"\r\n");
}

std::string ModelFixture::RegistryText() const { return ReadFile(files.dir / "system.reg"); }

std::vector<int> ModelFixture::Progress() const {
  // In tenths of the bar, as far as it was filled each time it was shown.
  std::vector<int> values;
  // A bar from 0 to 200 at 50 gives 2.5, rounded to 3; an empty range gives 0 instead of dividing
  // by zero.
  for (const RecordingStatus::Bar& bar : statBar.bars)
    values.push_back(bar.value > bar.min && bar.max != bar.min
                         ? static_cast<int>(std::lround(10.0 * (bar.value - bar.min) / (double(bar.max) - bar.min)))
                         : 0);
  return values;
}

std::vector<std::string> ModelFixture::Messages() const {
  std::vector<std::string> texts;
  for (const auto& shown : boxes.shown) texts.push_back(shown.text);
  return texts;
}

std::vector<std::string> ModelFixture::GridRow(std::size_t row) const {
  std::vector<std::string> cells;
  for (std::size_t c = 0; c < model->Log().logGrid.Cols(); ++c) cells.push_back(model->Log().logGrid.Cell(row, c));
  return cells;
}

void ModelFixture::UserSelects(std::size_t top, std::size_t bottom) {
  // Press, selection, then notification, in the order a mouse produces them.
  model->Log().LogGridMouseDown(MouseButton::Left);
  model->Log().logGrid.SelectFromView(top, bottom, 1, 1);
  model->Log().LogGridSelectionChanged();
}
