// Reading 1,000,000 events and rebuilding the connections from them.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "bench/PeakMemory.h"
#include "platform/linux/PosixFileSystem.h"
#include "store/Durations.h"
#include "store/EventFile.h"
#include "store/SessionTableBuilder.h"

namespace {

namespace fs = std::filesystem;
constexpr std::size_t kEvents = 1000000;

// A session log of typical connections: 16 events each, as a Windows 98 driver logs them.
const fs::path& SessionLog() {
  static const fs::path kPath = [] {
    fs::path p = fs::temp_directory_path() / "dialtally-bench-SesLog.log";
    // An older file goes first, so that the log holds exactly kEvents events.
    fs::remove(p);
    PosixFileSystem files;
    FileError error;
    auto out = EventAppender::Open(files, p.string(), error);
    const int pattern[] = {257, 277, 269, 457, 458, 459, 267, 268, 278, 357, 358, 359, 360, 377, 378, 258};
    DateTime t = *MakeDateTime(1995, 1, 1, 0, 0, 0);
    for (std::size_t i = 0; i < kEvents; ++i) {
      const int code = pattern[i % 16];
      // Times only rise. One round of 16 events takes 7200 + 1800 + 14 * 1 = 9014 seconds, so the
      // 62,500 rounds run from 1995 into 2012.
      t.seconds += code == 268 ? 1800 : code == 257 ? 7200 : 1;
      out->Append(LogEvent{t, static_cast<std::int16_t>(code), static_cast<std::int32_t>(i % 100000)});
    }
    if (out->Commit() != FileError::None) std::abort();
    return p;
  }();
  return kPath;
}

// Gives both benchmarks the same figures, with items counted as events, not sessions. The peak
// memory is a high mark of the whole process: a benchmark that runs second can't report less than
// the first reached, so compare memory from separate runs.
void ReportRebuild(benchmark::State& state, std::size_t sessions) {
  state.SetItemsProcessed(static_cast<std::int64_t>(kEvents) * state.iterations());
  state.counters["sessions"] = static_cast<double>(sessions);
  ReportPeakMemory(state);
}

void BM_ReadAndRebuild(benchmark::State& state) {
  PosixFileSystem files;
  // Makes the log, if this is its first use, before the clock starts.
  const std::string path = SessionLog().string();
  std::size_t sessions = 0;
  for (auto _ : state) {
    std::vector<LogEvent> events;
    ReadEventFile(files, path, events);
    SessionTable table;
    BuildSessionTable(events, table);
    events = {};
    ComputeDurations(table, 30);
    sessions = table.size();
    // Marks the table as used, so that the optimizer can't drop the work that filled it.
    benchmark::DoNotOptimize(table.data());
  }
  ReportRebuild(state, sessions);
}
BENCHMARK(BM_ReadAndRebuild)->Unit(benchmark::kMillisecond)->UseRealTime();

// What the refresh runs: the same work without holding the list of events.
void BM_StreamedRebuild(benchmark::State& state) {
  PosixFileSystem files;
  const std::string path = SessionLog().string();
  std::size_t sessions = 0;
  for (auto _ : state) {
    SessionTable table;
    RebuildSessionTable(files, path, table);
    ComputeDurations(table, 30);
    sessions = table.size();
    benchmark::DoNotOptimize(table.data());
  }
  // Both benchmarks read the same log, so their session counts should agree; a difference means
  // the two ways of rebuilding have drifted apart.
  ReportRebuild(state, sessions);
}
BENCHMARK(BM_StreamedRebuild)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
