#include "Schedule.h"

#include <algorithm>

namespace pppsim {

namespace {

constexpr std::int64_t kHour = 360000;
constexpr std::int64_t kMinGap = 1000;  // redialling takes at least ~10 s

// Online time buckets in hundredths: mostly 1-60 min, some short, a long tail.
struct Bucket {
  std::int64_t lo, hi;
};
constexpr Bucket kOnline[] = {
    {500, 5999},         // under a minute
    {6000, 29999},       // 1-5 min
    {30000, 89999},      // 5-15 min
    {90000, 179999},     // 15-30 min
    {180000, 359999},    // 30-60 min
    {360000, 719999},    // 1-2 h
    {720000, 1439999},   // 2-4 h
    {1440000, 2159999},  // 4-6 h
};
constexpr unsigned kOnlineWeights[] = {80, 200, 270, 200, 120, 80, 40, 10};

// Relative likelihood of a session starting in each hour of the day.
constexpr unsigned kHourWeights[24] = {3, 2, 1, 1, 1, 1, 2, 4, 6, 8, 9, 9, 9, 9, 9, 10, 12, 14, 16, 18, 20, 20, 16, 8};

}  // namespace

Session MakeSession(Rng& rng) {
  Session s;
  s.chatter = static_cast<std::uint8_t>(rng.Between(1, 4));
  // Usually a few seconds of negotiation, sometimes a slow modem handshake.
  s.setup = static_cast<std::int32_t>(rng.PerMille(700) ? rng.Between(300, 1000) : rng.Between(100, 2000));
  const Bucket& b = kOnline[rng.Weighted(kOnlineWeights)];
  s.online = static_cast<std::int32_t>(rng.Between(b.lo, b.hi));
  s.teardown = static_cast<std::int32_t>(rng.Between(30, 300));
  s.shutdownLine = rng.PerMille(600);
  s.typo = rng.PerMille(50);
  return s;
}

bool PlaceSessions(std::vector<Session>& sessions, std::int64_t span, Rng& rng) {
  const std::size_t n = sessions.size();
  if (n == 0) return false;

  // The last line must still fall on the final day, hence span - 1.
  const std::int64_t room = span - 1;
  std::int64_t gap = kMinGap;
  std::int64_t need = gap * static_cast<std::int64_t>(n - 1);
  for (const Session& s : sessions) need += s.Footprint();

  bool compressed = false;
  if (need > room) {
    // Fixed-point factor (16 fractional bits); flooring keeps the sum <= room.
    const std::int64_t factor = (room << 16) / need;
    auto shrink = [factor](std::int64_t v) { return (v * factor) >> 16; };
    for (Session& s : sessions) {
      s.setup = static_cast<std::int32_t>(shrink(s.setup));
      s.online = static_cast<std::int32_t>(shrink(s.online));
      s.teardown = static_cast<std::int32_t>(shrink(s.teardown));
    }
    gap = shrink(gap);
    compressed = true;
  }

  const std::int64_t days = span / kHundredthsPerDay;
  std::vector<std::int64_t> starts(n);
  for (std::int64_t& t : starts) {
    const auto day = static_cast<std::int64_t>(rng.Below(static_cast<std::uint64_t>(days)));
    const auto hour = static_cast<std::int64_t>(rng.Weighted(kHourWeights));
    t = day * kHundredthsPerDay + hour * kHour + static_cast<std::int64_t>(rng.Below(kHour));
  }
  std::sort(starts.begin(), starts.end());

  // Push overlapping sessions later, then pull any overflow back from the end.
  for (std::size_t i = 1; i < n; ++i)
    starts[i] = std::max(starts[i], starts[i - 1] + sessions[i - 1].Footprint() + gap);
  starts[n - 1] = std::min(starts[n - 1], room - sessions[n - 1].Footprint());
  for (std::size_t i = n - 1; i-- > 0;) starts[i] = std::min(starts[i], starts[i + 1] - gap - sessions[i].Footprint());

  for (std::size_t i = 0; i < n; ++i) sessions[i].start = starts[i];
  return compressed;
}

}  // namespace pppsim
