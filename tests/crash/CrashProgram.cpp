#include "crash/CrashProgram.h"

CrashProgram::CrashProgram(FileSystem& files)
    : fs(files),
      registry(fs, kCrashRegistryPath),
      system(fs, registry, kCrashDataDir),
      settings(fs, kCrashSettingsPath) {}

MainWindowModel& CrashProgram::Start() {
  model = std::make_unique<MainWindowModel>(
      MainWindowServices{fs, system, registry, settings, formats, boxes, timer, clock, sources}, view);
  model->Load(statBar, enable);
  model->Activate();
  return *model;
}
