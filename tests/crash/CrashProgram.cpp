#include "crash/CrashProgram.h"

#include "ingest/driverlog/OldLogImport.h"

CrashProgram::CrashProgram(FileSystem& files)
    : fs(files),
      registry(fs, kCrashRegistryPath),
      system(fs, registry, kCrashDataDir),
      settings(fs, kCrashSettingsPath) {}

MainWindowModel& CrashProgram::Start() {
  model = std::make_unique<MainWindowModel>(
      MainWindowServices{fs, system, registry, settings, formats, boxes, timer, clock, sources}, view);
  model->importOldLog = [this] { ImportOldLog(fs, system, boxes, model->statusBar); };
  model->Load(statBar, enable);
  model->Activate();
  return *model;
}
