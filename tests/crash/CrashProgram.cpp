/*
 * Builds the program's services on one given file system; Start then makes the window's model from
 * them, loads it and activates it.
 */
#include "crash/CrashProgram.h"

CrashProgram::CrashProgram(FileSystem& files)
    : fs(files),
      registry(fs, kCrashRegistryPath),
      system(fs, registry, kCrashDataDir),
      settings(fs, kCrashSettingsPath) {}

MainWindowPresenter& CrashProgram::Start() {
  model = std::make_unique<MainWindowPresenter>(
      MainWindowServices{fs, system, registry, settings, formats, boxes, timer, clock, sources}, view);
  model->Load(statBar, enable);
  model->Activate();
  return *model;
}
