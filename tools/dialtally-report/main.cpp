// The command-line face of the engine: import the driver's log and print what
// the program would show, for scripts and tests.
#include <iostream>
#include <string>
#include <vector>

#include "ReportCommands.h"
#include "platform/linux/LinuxSystemInfo.h"
#include "platform/linux/PosixFileSystem.h"
#include "platform/linux/RegFileRegistry.h"

namespace {

int Usage() {
  std::cerr << "usage: dialtally-report [--data DIR] import|sessions\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  std::string dataDir;
  std::string command;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--data" && i + 1 < args.size() && dataDir.empty()) {
      dataDir = args[++i];
    } else if (command.empty() && (args[i] == "import" || args[i] == "sessions")) {
      command = args[i];
    } else {
      return Usage();
    }
  }
  if (command.empty()) return Usage();

  PosixFileSystem fs;
  if (dataDir.empty()) dataDir = DefaultDataDirectory();
  fs.CreateDirectories(dataDir);
  RegFileRegistry registry(fs, JoinPath(dataDir, "system.reg"));
  LinuxSystemInfo system(fs, registry, dataDir);
  ReportContext ctx{fs, system, std::cout};
  const int status = command == "import" ? RunImport(ctx) : RunSessions(ctx);
  std::cout.flush();
  return std::cout ? status : 1;
}
