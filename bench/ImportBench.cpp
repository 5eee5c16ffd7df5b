// The import of a 1,000,000-line driver log, in bytes of driver log per second.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "ingest/driverlog/DriverLogImport.h"
#include "platform/linux/LinuxSystemInfo.h"
#include "platform/linux/PosixFileSystem.h"
#include "platform/linux/RegFileRegistry.h"

namespace {

namespace fs = std::filesystem;

const fs::path& DriverLog() {
  // The static runs the generator once per process, on the first call; later calls return the same
  // path.
  static const fs::path kPath = [] {
    fs::path p = fs::temp_directory_path() / "dialtally-bench-ppplog.txt";
    fs::remove(p);
    const std::string command = std::string(PPPLOG_SIM) + " --out " + p.string() +
                                " --dialect 2 --lines 1000000 --from 1995-01-01 --to 1999-12-31 --seed 1";
    if (std::system(command.c_str()) != 0) std::abort();
    return p;
  }();
  return kPath;
}

void BM_ImportDriverLog(benchmark::State& state) {
  const fs::path data = fs::temp_directory_path() / "dialtally-bench-import";
  fs::remove_all(data);
  fs::create_directories(data / "WINDOWS");
  PosixFileSystem files;
  RegFileRegistry registry(files, (data / "system.reg").string());
  LinuxSystemInfo system(files, registry, data.string());
  // Asking for the size here also makes the log on first use, so that work stays ahead of the
  // timed loop.
  const auto bytes = fs::file_size(DriverLog());
  std::uint64_t events = 0;
  for (auto _ : state) {
    state.PauseTiming();
    // Each iteration has to begin alike, with no session log and a full driver log, or later
    // rounds would measure a different job. On the first round there may be nothing to remove,
    // which fs::remove accepts.
    fs::remove(data / "SesLog.log");
    fs::copy_file(DriverLog(), data / "WINDOWS" / "ppplog.txt", fs::copy_options::overwrite_existing);
    state.ResumeTiming();
    const ImportResult result = ImportDriverLog(files, system);
    if (!result.ok) state.SkipWithError("import failed");
    events = result.events;
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(bytes) * state.iterations());
  state.counters["lines"] = 1000000;
  state.counters["events"] = static_cast<double>(events);
  fs::remove_all(data);
}
// Real time includes waiting for the disk, which CPU time would leave out.
BENCHMARK(BM_ImportDriverLog)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
