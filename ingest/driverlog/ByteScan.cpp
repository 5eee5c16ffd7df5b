/*
 * Finds where a driver-log item ends; both searches return the range's end on a miss, which
 * ItemReader::Find takes as its cue to refill.
 */
#include "ingest/driverlog/ByteScan.h"

#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {
bool IsItemEnd(char c) { return c == ',' || c == '\r' || c == '\n'; }
}  // namespace

const char* FindItemEnd(const char* from, const char* to) {
#if defined(__SSE2__)
  // Sixteen bytes a step: most lines of a driver log are 40 to 60 bytes long.
  const __m128i comma = _mm_set1_epi8(',');
  const __m128i cr = _mm_set1_epi8('\r');
  const __m128i lf = _mm_set1_epi8('\n');
  // Loads never pass the end: 40 bytes take two steps and leave 8 to the plain loop.
  for (; to - from >= 16; from += 16) {
    const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from));
    const __m128i hits =
        _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(chunk, comma), _mm_cmpeq_epi8(chunk, cr)), _mm_cmpeq_epi8(chunk, lf));
    // Bit i stands for byte i: hits at 5 and 9 give 0x220, whose lowest set bit is 5.
    if (const int mask = _mm_movemask_epi8(hits)) return from + __builtin_ctz(static_cast<unsigned>(mask));
  }
#endif
  while (from != to && !IsItemEnd(*from)) ++from;
  return from;
}

const char* FindQuote(const char* from, const char* to) {
  // memchr needs a valid pointer even for zero bytes, so an empty range skips it.
  const void* hit = from == to ? nullptr : std::memchr(from, '"', static_cast<std::size_t>(to - from));
  return hit ? static_cast<const char*>(hit) : to;
}
