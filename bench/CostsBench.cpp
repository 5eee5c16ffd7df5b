// The costs of 100,000 connections of up to 24 hours, in sessions per second.
#include <benchmark/benchmark.h>

#include <random>

#include "costs/SessionCosts.h"

namespace {

constexpr std::size_t kSessions = 100000;

CostSettings Tariff() {
  CostSettings s;
  s.commCostsOn = true;
  s.servCostsOn = true;
  s.commConnectCharge = Money{1200};
  s.commRates = {Money{0}, Money{1000}, Money{2500}, Money{500}};
  s.commRateDelayMinutes = 5;
  // Every hour starts with code 1. Days 2 to 6 then get 2 from 8:00 to 18:00 and 3 from 20:00 to
  // midnight, so a long session passes through several changes of rate zone.
  s.commRateZones.codes.fill(1);
  for (int day = 2; day <= 6; ++day) {
    for (int hour = 8; hour < 18; ++hour) s.commRateZones.At(day, hour) = 2;
    for (int hour = 20; hour < 24; ++hour) s.commRateZones.At(day, hour) = 3;
  }
  s.servConnectCharge = Money{500};
  s.servMinuteCharge = {Money{167}, "0.0167"};
  s.servRoundsUpToMinutes = true;
  s.servMegabyteCharge = Money{2000};
  return s;
}

SessionTable Sessions() {
  // The fixed seed gives the same sessions on each run with the same standard library, which keeps
  // timings comparable.
  std::mt19937_64 random(7);
  std::uniform_int_distribution<std::int64_t> day(35000, 40000), second(0, 86399);
  // Both limits are included, so sessions of zero seconds can occur as well as ones that run past
  // midnight.
  std::uniform_int_distribution<std::int32_t> length(0, 24 * 3600), bytes(0, 50000000);
  SessionTable table(kSessions);
  for (SessionRecord& r : table) {
    r.startTime = DateTime{day(random) * kSecondsPerDay + second(random)};
    r.lengthSeconds = length(random);
    r.transmitted = bytes(random);
    r.received = bytes(random);
  }
  return table;
}

void BM_CalcSessionCosts(benchmark::State& state) {
  const CostSettings settings = Tariff();
  SessionTable table = Sessions();
  for (auto _ : state) {
    // These two calls keep the compiler from dropping a calculation whose result nobody reads.
    benchmark::DoNotOptimize(CalcSessionCosts(table, settings));
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(kSessions) * state.iterations());
}
// UseRealTime bases the rate on elapsed time instead of processor time.
BENCHMARK(BM_CalcSessionCosts)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
