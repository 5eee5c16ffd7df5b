// pppd's connections from a 1 GB syslog file with 0.1 % pppd lines: the first
// scan in bytes per second, and importing again after one new connection.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "ingest/pppd/PppdLogImport.h"
#include "platform/linux/LinuxSystemInfo.h"
#include "platform/linux/PosixFileSystem.h"
#include "platform/linux/PosixSystemLogFiles.h"
#include "platform/linux/RegFileRegistry.h"

namespace {

namespace fs = std::filesystem;

// A lower bound of 1,073,741,824 bytes: the file ends with the line that reaches it.
constexpr std::uint64_t kLogBytes = std::uint64_t{1} << 30;

// A syslog time, which carries no year. Months are cut to 28 days so that every date is valid, and
// the calendar wraps after 12 * 28 = 336 days. Second 9,000,000 is day 104, so month index 3 and
// day 21, with 14,400 seconds left: "Apr 21 04:00:00".
std::string Stamp(std::uint64_t second) {
  static const char* const kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                        "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  const std::uint64_t day = second / 86400 % 336;
  char text[32];
  std::snprintf(text, sizeof text, "%s %2u %02u:%02u:%02u", kMonths[day / 28], static_cast<unsigned>(day % 28 + 1),
                static_cast<unsigned>(second / 3600 % 24), static_cast<unsigned>(second / 60 % 60),
                static_cast<unsigned>(second % 60));
  return text;
}

// One line in a thousand is pppd's; a connection is six of them.
std::string PppdLine(std::uint64_t n, std::uint64_t second) {
  // Six consecutive values of n share a pid and run through the six messages in order, so n has to
  // start at a multiple of six for a connection to be whole.
  const std::uint64_t pid = 1000 + n / 6;
  static const char* const kMessages[] = {"Connect: ppp0 <--> /dev/ttyUSB0",
                                          "local  IP address 10.64.64.64",
                                          "remote IP address 10.112.112.112",
                                          "Connect time 12.5 minutes.",
                                          "Sent 123456 bytes, received 7890123 bytes.",
                                          "Connection terminated."};
  return Stamp(second) + " host pppd[" + std::to_string(pid) + "]: " + kMessages[n % 6] + "\n";
}

// Kept in the build folder, made once.
const fs::path& LogFile() {
  static const fs::path kPath = [] {
    fs::path p = fs::path(BENCH_DATA_DIR) / "pppd-syslog-1g";
    // A file left too short by a run that was cut off fails the size test and is written anew.
    if (fs::exists(p) && fs::file_size(p) >= kLogBytes) return p;
    fs::create_directories(p.parent_path());
    std::FILE* f = std::fopen(p.c_str(), "wb");
    if (!f) std::abort();
    std::uint64_t written = 0, line = 0, pppd = 0;
    while (written < kLogBytes) {
      const std::uint64_t second = 1000 + line / 40;  // 40 lines a second
      const std::string text =
          line % 1000 == 999 ? PppdLine(pppd++, second)
                             : Stamp(second) + " host kernel: [" + std::to_string(line) +
                                   "] audit: type=1400 apparmor=\"STATUS\" operation=\"profile_load\" name=\"x\"\n";
      written += std::fwrite(text.data(), 1, text.size(), f);
      ++line;
    }
    // Buffered bytes may reach the disk only here, so a failed close means the file can't be used.
    if (std::fclose(f) != 0) std::abort();
    return p;
  }();
  return kPath;
}

void BM_ScanPppdSyslog(benchmark::State& state) {
  PosixSystemLogFiles logs;
  const auto bytes = fs::file_size(LogFile());
  std::size_t events = 0;
  for (auto _ : state) {
    const CursorRead read = ReadPppdLogFiles(logs, {LogFile().string()}, "");
    if (read.sourceError != FileError::None) state.SkipWithError("read failed");
    events = read.events.size();
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(bytes) * state.iterations());
  state.counters["events"] = static_cast<double>(events);
}
BENCHMARK(BM_ScanPppdSyslog)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ImportAgainAfterOneConnection(benchmark::State& state) {
  const fs::path data = fs::path(BENCH_DATA_DIR) / "pppd-import";
  const fs::path log = fs::path(BENCH_DATA_DIR) / "pppd-syslog-growing";
  fs::remove_all(data);
  fs::create_directories(data);
  // The growing log is a copy, because the loop appends to it and the big file is kept for later
  // runs.
  fs::copy_file(LogFile(), log, fs::copy_options::overwrite_existing);
  PosixFileSystem files;
  PosixSystemLogFiles logs;
  RegFileRegistry registry(files, (data / "system.reg").string());
  LinuxSystemInfo system(files, registry, data.string());
  // The whole gigabyte is imported once before the loop, so that the loop times only what an
  // import costs after a small addition.
  if (!ImportPppdLogFiles(files, system, logs, {log.string()}).ok) state.SkipWithError("first import failed");
  // Both values lie beyond the copied log, whose roughly ten million lines cover about three days
  // and hold about ten thousand pppd lines. 6,000,000 is a multiple of six, so each round appends
  // one whole connection with a new pid, the first being 1001000.
  std::uint64_t n = 6000000, second = 9000000;
  for (auto _ : state) {
    state.PauseTiming();
    std::FILE* f = std::fopen(log.c_str(), "ab");
    for (int i = 0; i < 6; ++i) std::fputs(PppdLine(n++, second++).c_str(), f);
    // The lines must be out of the stream's buffer before the clock resumes, or the import would
    // not see them.
    std::fclose(f);
    state.ResumeTiming();
    const ImportResult r = ImportPppdLogFiles(files, system, logs, {log.string()});
    // Six new lines have to yield at least four events, so an import that succeeds but finds
    // nothing new also counts as failed.
    if (!r.ok || r.events < 4) state.SkipWithError("import failed");
  }
  fs::remove_all(data);
  fs::remove(log);
}
// The count is fixed because the library would otherwise call the function again with growing
// counts, and each call copies and imports the gigabyte first.
BENCHMARK(BM_ImportAgainAfterOneConnection)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(50);

}  // namespace
