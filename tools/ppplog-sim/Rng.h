#pragma once

#include <cstddef>
#include <cstdint>
#include <random>

namespace pppsim {

// Only the raw mt19937_64 stream is relied on: its output is fixed by the
// C++ standard, whereas std::uniform_*_distribution differ between libraries.
class Rng {
 public:
  explicit Rng(std::uint64_t seed) : engine_(seed) {}

  // Uniform in [0, n), n > 0; rejection sampling keeps it unbiased.
  std::uint64_t Below(std::uint64_t n) {
    const std::uint64_t threshold = (0 - n) % n;
    for (;;) {
      const std::uint64_t r = engine_();
      if (r >= threshold) return r % n;
    }
  }

  // Uniform in [lo, hi], inclusive.
  std::int64_t Between(std::int64_t lo, std::int64_t hi) {
    return lo + static_cast<std::int64_t>(Below(static_cast<std::uint64_t>(hi - lo) + 1));
  }

  bool PerMille(unsigned p) { return Below(1000) < p; }

  // Index chosen with probability proportional to weights[i].
  template <std::size_t N>
  std::size_t Weighted(const unsigned (&weights)[N]) {
    std::uint64_t total = 0;
    for (unsigned w : weights) total += w;
    std::uint64_t r = Below(total);
    for (std::size_t i = 0; i < N; ++i) {
      if (r < weights[i]) return i;
      r -= weights[i];
    }
    return N - 1;
  }

 private:
  std::mt19937_64 engine_;
};

// Derives independent seeds for separate streams from one user seed.
inline std::uint64_t SplitMix64(std::uint64_t& state) {
  std::uint64_t z = (state += 0x9e3779b97f4a7c15ULL);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
  return z ^ (z >> 31);
}

}  // namespace pppsim
