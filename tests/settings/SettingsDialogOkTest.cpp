/*
 * Checks what pressing OK in a settings dialog leads to, and how the box for extra connect seconds
 * is read. SettingsDialogOk asks a question if something changed, then runs the given callback to
 * take the values, and turns its outcome into staying open or closing. Scripted message boxes
 * supply the answers and record what was shown.
 */
#include "settings/SettingsDialogOk.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "settings/ConnectTimeBoxText.h"
#include "tests/support/ScriptedBoxes.h"

namespace {

struct OkCase {
  const char* name;
  // closes and settingsTaken are apart because a dialog without changes closes with nothing taken.
  bool changed;
  std::vector<MessageAnswer> answers;
  TakeOutcome outcome;
  bool closes;
  bool settingsTaken;
  // How often the callback runs: it must stay at 0 until the question is answered with Ok.
  int takes;
  std::vector<std::string> shown;
};

class SettingsOk : public testing::TestWithParam<OkCase> {};
TEST_P(SettingsOk, AsksTakesAndTellsTheMainWindow) {
  const OkCase& c = GetParam();
  ScriptedBoxes boxes;
  boxes.answers.assign(c.answers.begin(), c.answers.end());
  int takes = 0;
  const OkOutcome outcome = SettingsDialogOk(c.changed, boxes, [&] {
    ++takes;
    return c.outcome;
  });
  EXPECT_EQ(outcome != OkOutcome::StaysOpen, c.closes) << c.name;
  EXPECT_EQ(outcome == OkOutcome::ClosesWithTaken, c.settingsTaken) << c.name;
  EXPECT_EQ(takes, c.takes) << c.name;
  std::vector<std::string> shown;
  for (const auto& s : boxes.shown) shown.push_back(s.text);
  EXPECT_EQ(shown, c.shown) << c.name;
  // Without changes no box appears, and indexing the empty list would be undefined.
  if (!boxes.shown.empty()) {
    EXPECT_EQ(boxes.shown[0].icon, MessageIcon::Question);
    EXPECT_EQ(boxes.shown[0].buttons, MessageButtons::OkCancel);
  }
}

// An invalid value keeps the dialog open and adds no message here, while a failed store still
// closes with the values taken and shows a second one.
INSTANTIATE_TEST_SUITE_P(
    Cases, SettingsOk,
    testing::Values(
        OkCase{"nothing changed", false, {}, TakeOutcome::Saved, true, false, 0, {}},
        OkCase{"question cancelled",
               true,
               {MessageAnswer::Cancel},
               TakeOutcome::Saved,
               false,
               false,
               0,
               {kSaveSettingsQuestion}},
        OkCase{"saved", true, {MessageAnswer::Ok}, TakeOutcome::Saved, true, true, 1, {kSaveSettingsQuestion}},
        OkCase{
            "invalid value", true, {MessageAnswer::Ok}, TakeOutcome::Invalid, false, false, 1, {kSaveSettingsQuestion}},
        OkCase{"store failed",
               true,
               {MessageAnswer::Ok},
               TakeOutcome::NotSaved,
               true,
               true,
               1,
               {kSaveSettingsQuestion, kSettingsNotSaved}}));

TEST(ConnectTimeBoxText, TakesSixteenBitSecondsOnly) {
  CostSettings s;
  s.additionalConnectSeconds = 12;
  EXPECT_EQ(ConnectTimeText(s), "12");
  // A refused text must leave the earlier 12 alone. Empty is refused too, not read as zero, and
  // "1,5" fails because the separator is ".".
  for (const char* bad : {"", "40000", "-32769", "abc", "1,5"}) {
    EXPECT_FALSE(TakeConnectTime(bad, s, ".")) << bad;
    EXPECT_EQ(s.additionalConnectSeconds, 12) << bad;
  }
  EXPECT_TRUE(TakeConnectTime("30", s, "."));
  EXPECT_EQ(s.additionalConnectSeconds, 30);
  EXPECT_TRUE(TakeConnectTime("-32768", s, "."));
  EXPECT_EQ(s.additionalConnectSeconds, -32768);
  EXPECT_TRUE(TakeConnectTime("2,5", s, ","));
  // 2.5 lies halfway and goes to the even 2.
  EXPECT_EQ(s.additionalConnectSeconds, 2);
  EXPECT_TRUE(TakeConnectTime("0", s, "."));
  EXPECT_EQ(s.additionalConnectSeconds, 0);
}

}  // namespace
