#pragma once
// Settings on a temporary INI file, fixed regional formats and scripted message
// boxes, as every dialog test needs them.
#include <QDialog>
#include <QTest>
#include <memory>
#include <string>

#include "costs/CostSettings.h"
#include "platform/FixedRegionalFormats.h"
#include "platform/IniSettingsStore.h"
#include "platform/linux/LinuxSystemInfo.h"
#include "platform/linux/PosixFileSystem.h"
#include "platform/linux/RegFileRegistry.h"
#include "settings/CostSettingsIni.h"
#include "sources/ConnectionSources.h"
#include "tests/support/ScriptedBoxes.h"
#include "tests/support/TempDir.h"

struct DialogFixture {
  explicit DialogFixture(std::string currency = "$")
      : iniPath(dir / "Tallexer.ini"), store(fs, iniPath), formats(".", std::move(currency)) {
    LoadSettings(settings, store, formats);
  }

  // A settings dialog over these settings; what it accepts is put in use, as the window does.
  template <class Dialog, class... More>
  std::unique_ptr<Dialog> Make(More&... more) {
    auto dialog = std::make_unique<Dialog>(settings, store, formats, boxes, more...);
    Dialog* d = dialog.get();
    QObject::connect(d, &QDialog::finished, d, [this, d] {
      if (!d->Accepted()) return;
      settings = *d->Accepted();
      settingsAccepted = true;
    });
    return dialog;
  }
  // The same, shown on the screen.
  template <class Dialog, class... More>
  std::unique_ptr<Dialog> Open(More&... more) {
    auto dialog = Make<Dialog>(more...);
    dialog->show();
    if (!QTest::qWaitForWindowExposed(dialog.get())) qWarning("the dialog was not shown");
    return dialog;
  }

  std::string Stored(const std::string& key) { return store.ReadText(kCostsSection, key, "<absent>"); }
  std::string IniFile() const { return ReadFile(iniPath); }
  std::vector<std::string> ShownTexts() const {
    std::vector<std::string> texts;
    for (const auto& s : boxes.shown) texts.push_back(s.text);
    return texts;
  }

  TempDir dir;
  std::string iniPath;
  PosixFileSystem fs;
  RegFileRegistry registry{fs, dir / "system.reg"};
  LinuxSystemInfo system{fs, registry, dir.path()};
  ConnectionSourceList sources = MakeConnectionSources({fs, system});
  IniSettingsStore store;
  FixedRegionalFormats formats;
  ScriptedBoxes boxes;
  CostSettings settings;
  bool settingsAccepted = false;
};
