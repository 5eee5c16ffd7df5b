/*
 * Tests which saved window places are accepted for a given set of screens, and how a place is
 * written to and read from the settings store. In these cases a place is either taken unchanged or
 * refused whole, not moved or shrunk to fit. Loading likewise gives nothing when the width cannot
 * be read, whereas a bad maximized flag merely counts as false.
 */
#include "app/core/WindowPlacement.h"

#include <gtest/gtest.h>

#include <climits>

#include "platform/FixedRegionalFormats.h"
#include "platform/MemorySettingsStore.h"

namespace {

// A laptop's screen with a panel at the top, and a second screen to its right.
const std::vector<ScreenRect> kScreens = {{0, 27, 1920, 1053}, {1920, 0, 1280, 1024}};
// The smallest size accepted; the table tries 628 and 469, one pixel less in each direction.
constexpr int kMinWidth = 629, kMinHeight = 470;

struct Case {
  const char* name;
  ScreenRect window;
  bool taken;
};

// The screens end at x = 3200, so a window at 3100 still shows 100 pixels and is taken, while one
// at 3150 shows 50 and is refused. With INT_MAX as both left and width their sum overflows an int,
// so the edges need wider arithmetic.
const Case kCases[] = {
    {"on the first screen", {100, 100, 800, 600}, true},
    {"on the second screen", {2000, 50, 1000, 900}, true},
    {"as large as the first screen", {0, 27, 1920, 1053}, true},
    {"its top edge under the panel", {100, 10, 800, 600}, false},
    {"partly off to the right, its edge still to be grabbed", {3100, 100, 800, 600}, true},
    {"all but a sliver off to the right", {3150, 100, 800, 600}, false},
    {"partly off to the left", {-700, 100, 800, 600}, true},
    {"off every screen", {5000, 5000, 800, 600}, false},
    {"its top below the screen's bottom", {100, 1060, 800, 600}, false},
    {"narrower than the minimum", {100, 100, 628, 600}, false},
    {"lower than the minimum", {100, 100, 800, 469}, false},
    {"wider than any screen", {0, 27, 4000, 600}, false},
    {"taller than any screen", {0, 27, 800, 1100}, false},
    {"at the far end of the numbers", {INT_MAX, INT_MAX, INT_MAX, INT_MAX}, false},
    {"at the other end", {INT_MIN, INT_MIN, 800, 600}, false},
};

TEST(PlacementOnScreens, TakesOnlyAPlaceWhereTheWindowCanBeSeenAndGrabbed) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    // The flag has no say in whether a place is taken, but it must come back unchanged.
    for (const bool maximized : {false, true}) {
      const WindowPlacement saved{c.window, maximized};
      const auto placed = PlacementOnScreens(saved, kScreens, kMinWidth, kMinHeight);
      EXPECT_EQ(placed.has_value(), c.taken);
      if (placed) {
        EXPECT_EQ(*placed, saved);
      }
    }
  }
  // With no screens at all, even a place of good size is refused.
  EXPECT_FALSE(PlacementOnScreens({{100, 100, 800, 600}, false}, {}, kMinWidth, kMinHeight));
}

TEST(WindowPlacementStore, ComesBackAsSaved) {
  MemorySettingsStore store;
  const FixedRegionalFormats formats(",");
  EXPECT_FALSE(LoadWindowPlacement(store, formats)) << "a file without the section";
  const WindowPlacement placement{{-1200, 40, 900, 700}, true};
  ASSERT_TRUE(SaveWindowPlacement(store, placement));
  EXPECT_EQ(LoadWindowPlacement(store, formats), placement);
  EXPECT_EQ(store.sections["Window"]["iLeft"], "-1200");
  EXPECT_EQ(store.sections["Window"]["bMaximized"], "True");
}

TEST(WindowPlacementStore, AValueThatIsNoWholeNumberGivesTheDefault) {
  // Surrounding blanks are not trimmed here, and 99999999999 is a whole number but too large for
  // 32 bits.
  for (const char* text : {"", "12.5", "1e3", "99999999999", " 12", "12 ", "x"}) {
    SCOPED_TRACE(text);
    MemorySettingsStore store;
    ASSERT_TRUE(SaveWindowPlacement(store, {{10, 20, 800, 600}, false}));
    store.sections["Window"]["iWidth"] = text;
    EXPECT_FALSE(LoadWindowPlacement(store, FixedRegionalFormats(".")));
  }
}

TEST(WindowPlacementStore, AFlagThatIsNoFlagIsNotMaximised) {
  MemorySettingsStore store;
  ASSERT_TRUE(SaveWindowPlacement(store, {{10, 20, 800, 600}, true}));
  store.sections["Window"]["bMaximized"] = "perhaps";
  const auto loaded = LoadWindowPlacement(store, FixedRegionalFormats("."));
  ASSERT_TRUE(loaded);
  EXPECT_FALSE(loaded->maximized);
}

}  // namespace
