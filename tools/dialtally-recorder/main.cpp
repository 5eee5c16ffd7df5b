// dialtally-recorder: counts the links NetworkManager and ModemManager run as they
// happen and stores each connection in the session log, as every other source does.
// No window; started by the user's systemd (or the desktop's autostart).
#include <systemd/sd-event.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "Recorder.h"
#include "SettingsFile.h"
#include "ingest/live/LiveRecorder.h"
#include "ingest/live/LiveSource.h"
#include "platform/linux/LinuxSystemInfo.h"
#include "platform/linux/PosixFileSystem.h"
#include "platform/linux/RegFileRegistry.h"
#include "platform/linux/SettingsPath.h"

namespace {

constexpr const char* kUsage = "usage: dialtally-recorder [--data DIR] [--settings FILE]\n";

struct Stopping {
  Recorder* recorder = nullptr;
  int status = 0;
};

int OnStopSignal(sd_event_source* source, const signalfd_siginfo*, void* data) {
  auto* stopping = static_cast<Stopping*>(data);
  // The session log may be busy for a moment with another import.
  bool stored = false;
  for (int attempt = 0; attempt < 50 && !(stored = stopping->recorder->Stop()); ++attempt) ::usleep(100'000);
  if (!stored) {
    std::cerr << "dialtally-recorder: the last counts could not be stored\n";
    stopping->status = 1;
  }
  sd_event_exit(sd_event_source_get_event(source), 0);
  return 0;
}

std::string BootId() {
  std::ifstream in("/proc/sys/kernel/random/boot_id");
  std::string id;
  std::getline(in, id);
  return id;
}

}  // namespace

int main(int argc, char** argv) {
  std::signal(SIGXFSZ, SIG_IGN);
  std::vector<std::string> args(argv + 1, argv + argc);
  std::string dataDir;
  std::string settingsFile;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--data" && i + 1 < args.size() && dataDir.empty()) {
      dataDir = args[++i];
    } else if (args[i] == "--settings" && i + 1 < args.size() && settingsFile.empty()) {
      settingsFile = args[++i];
    } else if (args[i] == "--help" || args[i] == "-h") {
      std::cout << kUsage
                << "Counts the metered links, modems, PPP and Bluetooth links that NetworkManager runs and stores "
                   "each connection in the session log. Ends on SIGTERM; a link still up is carried on at the next "
                   "start.\nExit status: 0 done (or another recorder already runs), 1 failed, 2 wrong command line.\n";
      return 0;
    } else {
      std::cerr << "dialtally-recorder: " << args[i] << " is not understood\n" << kUsage;
      return 2;
    }
  }
  if (dataDir.empty()) dataDir = DefaultDataDirectory();
  if (settingsFile.empty()) settingsFile = DefaultSettingsPath();

  PosixFileSystem fs;
  fs.CreateDirectories(dataDir);
  FileError error = FileError::None;
  // A window looking whether a recorder runs holds the lock for an instant: tried again for a moment.
  const auto lock = TakeRecorderLock(fs, dataDir, error, [] { ::usleep(20'000); });
  if (!lock) {
    if (error == FileError::Busy) {
      std::cerr << "dialtally-recorder: another recorder already records into " << dataDir << "\n";
      return 0;
    }
    std::cerr << "dialtally-recorder: cannot lock " << JoinPath(dataDir, kRecorderLockName) << "\n";
    return 1;
  }
  RegFileRegistry registry(fs, JoinPath(dataDir, "system.reg"));
  LinuxSystemInfo system(fs, registry, dataDir);
  SettingsFile settingsOnDisk(fs, settingsFile);
  std::vector<std::string> problems;
  const RecorderSettings settings = settingsOnDisk.Read(problems);
  for (const std::string& problem : problems) std::cerr << "dialtally-recorder: " << problem << "\n";

  // The stop signals are taken on the event loop, not in a handler.
  sigset_t stops;
  sigemptyset(&stops);
  for (const int s : {SIGTERM, SIGINT, SIGHUP}) sigaddset(&stops, s);
  sigprocmask(SIG_BLOCK, &stops, nullptr);
  sd_event* event = nullptr;
  if (sd_event_new(&event) < 0) {
    std::cerr << "dialtally-recorder: no event loop\n";
    return 1;
  }
  int status = 0;
  {
    Recorder recorder(event, fs, system, settingsOnDisk, settings, BootId());
    Stopping stopping{&recorder};
    for (const int s : {SIGTERM, SIGINT, SIGHUP}) sd_event_add_signal(event, nullptr, s, &OnStopSignal, &stopping);
    recorder.Start();
    if (sd_event_loop(event) < 0) stopping.status = 1;
    status = stopping.status;
  }
  sd_event_unref(event);
  return status;
}
