// A libFuzzer target for the feed named FUZZ_FEED: a check that fails aborts, so
// the fuzzer keeps the input that broke it.
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "support/FuzzFeeds.h"

namespace {

const Feed& ThisFeed() {
  static const Feed* const feed = [] {
    for (const Feed& f : AllFeeds())
      if (std::string_view(f.name) == FUZZ_FEED) return &f;
    std::fprintf(stderr, "no feed named %s\n", FUZZ_FEED);
    std::abort();
  }();
  return *feed;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
  const std::string problem = ThisFeed().run(std::string_view(reinterpret_cast<const char*>(data), size));
  if (!problem.empty()) {
    std::fprintf(stderr, "%s: %s\n", FUZZ_FEED, problem.c_str());
    std::abort();
  }
  return 0;
}
