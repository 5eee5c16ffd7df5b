#pragma once
// The benchmark counter every benchmark of a whole pipeline reports: the peak
// resident memory of its process so far.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

inline void ReportPeakMemory(benchmark::State& state) {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  state.counters["peak_rss_MB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}
