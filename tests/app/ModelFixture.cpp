#include "ModelFixture.h"

#include <cmath>

#include "sources/ConnectionSources.h"
#include "store/EventFile.h"
#include "support/AppendConnection.h"
#include "types/EventCodes.h"

MainWindowPresenter& ModelFixture::Start() {
  // Each start reads through logFiles and pppdLogCandidates as they stand then.
  programSources.push_back(std::make_unique<ConnectionSourceList>(
      MakeConnectionSources({files.fs, files.system, logFiles, nullptr, pppdLogCandidates, false})));
  const ConnectionSourceList& chosen = sources.Size() > 0 ? sources : *programSources.back();
  model = std::make_unique<MainWindowPresenter>(
      MainWindowServices{files.fs, files.system, files.registry, settings, formats, boxes, timer, clock, chosen}, view);
  statBar.SetBackColor(kLightGrey);
  model->Load(statBar, enable);
  model->Activate();
  return *model;
}

void ModelFixture::AddSession(int y, int mo, int d, int h, int mi, int s, int seconds, int transmitted, int received) {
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
  // Each drawing of the bar clears it from x 40, then fills it as far as the value.
  std::vector<int> values;
  const auto& ops = statBar.ops;
  for (std::size_t i = 0; i < ops.size(); ++i) {
    if (ops[i].kind != DrawOp::FillBox || ops[i].x1 != 40 || !(ops[i].color == kLightGrey)) continue;
    const bool filled = i + 1 < ops.size() && ops[i + 1].kind == DrawOp::FillBox &&
                        ops[i + 1].color == Color::System(SystemColor::Highlight);
    values.push_back(filled ? static_cast<int>(std::lround((ops[i + 1].x2 - 40) / 2359.0 * 10)) : 0);
  }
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
  model->Log().LogGridMouseDown(MouseButton::Left);
  model->Log().logGrid.SelectFromView(top, bottom, 1, 1);
  model->Log().LogGridSelectionChanged();
}
