/*
 * A test hands this fixture's members to a dialog, then reads back what the dialog left in the
 * settings, the INI file and the message boxes. Construction loads the settings through the same
 * store that Stored reads later. Members built from others are declared after them, since C++
 * initialises members in declaration order, not in the order of the constructor's list.
 */
#pragma once
// Settings on a temporary INI file, fixed regional formats and scripted message
// boxes, as every dialog test needs them.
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

  // The marker tells a key that is missing from one stored with an empty text.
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
  bool settingsSaved = false;
};
