// The damaged files kept for each fuzz target go through the same checks again:
// inputs that once broke a reader, and kinds of damage every reader must take.
#include <gtest/gtest.h>

#include <filesystem>

#include "TestData.h"
#include "support/FuzzFeeds.h"
#include "support/TempDir.h"

void PrintTo(const Feed& feed, std::ostream* os) { *os << feed.name; }

namespace {

class RegressionFiles : public ::testing::TestWithParam<Feed> {};

TEST_P(RegressionFiles, PassEveryCheck) {
  const std::filesystem::path folder = std::filesystem::path(kTestDataDir) / "regressions" / GetParam().name;
  std::vector<std::filesystem::path> files;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error))
    if (entry.is_regular_file()) files.push_back(entry.path());
  ASSERT_FALSE(files.empty()) << "no damaged files in " << folder;
  for (const auto& file : files) EXPECT_EQ(GetParam().run(ReadFile(file)), "") << file.filename();
}

INSTANTIATE_TEST_SUITE_P(Feeds, RegressionFiles, ::testing::ValuesIn(AllFeeds()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
