// Budget and allowance warnings of the billing period, on the model of the window
// with a clock the test sets.
#include "app/core/UsageWarnings.h"

#include <algorithm>

#include "ModelFixture.h"

namespace {

class Warnings : public ModelFixture {
 protected:
  void Allow(const std::string& key, const std::string& value) { settings.sections["Billing"][key] = value; }
  // Sessions of the given minutes on 1 August 2001, in the period of the fixture's clock.
  void Use(int minutes, int transmitted = 0, int received = 0) {
    AddSession(2001, 8, 1 + sessions_++, 10, 0, 0, minutes * 60, transmitted, received);
  }
  std::vector<std::string> Warned() const {
    std::vector<std::string> texts;
    for (const auto& s : boxes.shown)
      if (s.icon == MessageIcon::Exclamation && s.text.find("billing period") != std::string::npos)
        texts.push_back(s.text);
    return texts;
  }

 private:
  int sessions_ = 0;
};

struct ThresholdCase {
  int minutes;
  WarningLevel level;
  std::vector<std::string> messages;
  // On 15 August, day 15 of 31, the rate so far passes 100 minutes before the period
  // ends from 49 minutes on: day ceil(100 * 15 / minutes); nothing once reached.
  std::string runsOut;
};

class TimeThresholds : public Warnings, public ::testing::WithParamInterface<ThresholdCase> {};

// clang-format off
INSTANTIATE_TEST_SUITE_P(Minutes, TimeThresholds, ::testing::Values(
    ThresholdCase{48,  WarningLevel::None,    {}, ""},
    ThresholdCase{49,  WarningLevel::None,    {}, "At this rate the time allowance runs out on 31 Aug: 49 of 100 minutes used so far."},
    ThresholdCase{79,  WarningLevel::None,    {}, "At this rate the time allowance runs out on 19 Aug: 79 of 100 minutes used so far."},
    ThresholdCase{80,  WarningLevel::Near,    {"80 % of the time allowance of this billing period is used: 80 of 100 minutes."},
                  "At this rate the time allowance runs out on 19 Aug: 80 of 100 minutes used so far."},
    ThresholdCase{99,  WarningLevel::Near,    {"99 % of the time allowance of this billing period is used: 99 of 100 minutes."},
                  "At this rate the time allowance runs out on 16 Aug: 99 of 100 minutes used so far."},
    ThresholdCase{100, WarningLevel::Reached, {"The time allowance of this billing period is used up: 100 of 100 minutes."}, ""},
    ThresholdCase{250, WarningLevel::Reached, {"The time allowance of this billing period is used up: 250 of 100 minutes."}, ""}));
// clang-format on

TEST_P(TimeThresholds, ColourAndOneMessageAtEachThreshold) {
  Allow("iTimeAllowanceMinutes", "100");
  Use(GetParam().minutes);
  Start();
  EXPECT_EQ(view.warning.first, GetParam().level);
  EXPECT_EQ(Warned(), GetParam().messages);
  std::vector<std::string> all = GetParam().messages;
  if (!GetParam().runsOut.empty()) all.push_back(GetParam().runsOut);
  EXPECT_EQ(view.notifications, all);
  std::vector<std::string> boxed;  // each one in a message box too
  for (const auto& s : boxes.shown)
    if (s.text.find("time allowance") != std::string::npos) boxed.push_back(s.text);
  EXPECT_EQ(boxed, all);
}

TEST_F(Warnings, EachThresholdIsToldOncePerPeriodAcrossRefreshesAndRestarts) {
  Allow("iTimeAllowanceMinutes", "100");
  Use(85);
  Start();
  ASSERT_EQ(Warned().size(), 1u);
  model->RefreshLog(RefreshMode::Reread);
  model->UpdateLog();
  EXPECT_EQ(Warned().size(), 1u);
  EXPECT_EQ(view.warning, (std::pair<WarningLevel, std::string>{WarningLevel::Near, "Time 85 %"}));
  Start();  // the program again, on the same settings
  EXPECT_EQ(Warned().size(), 1u);
  EXPECT_EQ(settings.sections["State"]["sWarnedPeriod"], "2001-08-01");
  EXPECT_EQ(settings.sections["State"]["sWarningsShown"], "Time80:6000 TimeRunsOut:6000");

  Use(20);
  model->UpdateLog();
  ASSERT_EQ(Warned().size(), 2u);
  EXPECT_EQ(Warned()[1], "The time allowance of this billing period is used up: 105 of 100 minutes.");
  EXPECT_EQ(view.warning.first, WarningLevel::Reached);
  model->UpdateLog();
  EXPECT_EQ(Warned().size(), 2u);
}

TEST_F(Warnings, ANewPeriodStartsAfreshAndWarnsAgain) {
  Allow("iTimeAllowanceMinutes", "100");
  Allow("iPeriodStartDay", "10");
  // 31 July is in the period from 10 July, 10 August in the clock's period.
  AddSession(2001, 7, 31, 10, 0, 0, 90 * 60);
  clock.now = *MakeDateTime(2001, 8, 9, 12, 0, 0);
  Start();
  ASSERT_EQ(Warned().size(), 1u);
  clock.now = *MakeDateTime(2001, 8, 10, 0, 5, 0);
  model->UpdateLog();
  EXPECT_EQ(Warned().size(), 1u);
  EXPECT_EQ(view.warning.first, WarningLevel::None);
  EXPECT_EQ(view.forecast.usageMinutes, "0 min");
  AddSession(2001, 8, 10, 1, 0, 0, 81 * 60);
  clock.now = *MakeDateTime(2001, 8, 10, 8, 0, 0);
  model->UpdateLog();
  ASSERT_EQ(Warned().size(), 2u);
  EXPECT_EQ(Warned()[1], "81 % of the time allowance of this billing period is used: 81 of 100 minutes.");
  EXPECT_EQ(settings.sections["State"]["sWarnedPeriod"], "2001-08-10");
}

struct DataCase {
  const char* counts;
  WarningLevel level;
};

class DataAllowance : public Warnings, public ::testing::WithParamInterface<DataCase> {};

INSTANTIATE_TEST_SUITE_P(Bytes, DataAllowance,
                         ::testing::Values(DataCase{"Sent", WarningLevel::Near},
                                           DataCase{"Received", WarningLevel::None},
                                           DataCase{"Both", WarningLevel::Reached}));

TEST_P(DataAllowance, CountsTheBytesTheUserChose) {
  Allow("iDataAllowanceMb", "1");
  Allow("sAllowanceBytes", GetParam().counts);
  Use(1, 900000, 100000);
  Start();
  EXPECT_EQ(view.warning.first, GetParam().level);
  EXPECT_EQ(Warned().size(), GetParam().level == WarningLevel::None ? 0u : 1u);
}

TEST_F(Warnings, BudgetCountsTheCostsSoFarWithTheFlatCharge) {
  Allow("vBudget", "40");
  settings.sections["Costs"] = {
      {"sVersion", "1.70"}, {"bServCosts", "True"}, {"vServMinute", "0.5"}, {"vServFlatMonth", "25"}};
  Use(10);  // 5.00 and the flat 25.00: 75 %
  Start();
  EXPECT_EQ(view.forecast.costs, "30.00");
  EXPECT_EQ(view.warning.first, WarningLevel::None);
  Use(2);  // 31.00: 77.5 %
  Use(2);  // 32.00: 80 %
  model->UpdateLog();
  EXPECT_EQ(Warned(), std::vector<std::string>{"80 % of the budget of this billing period is used: 32.00 of 40.00."});
  EXPECT_EQ(view.warning, (std::pair<WarningLevel, std::string>{WarningLevel::Near, "Budget 80 %"}));
}

// Budget 90 told at 80 % and 100 %, then raised to 110: the new budget is owed
// both of its warnings in the same period.
TEST_F(Warnings, ARaisedLimitWarnsAgainAtItsThresholds) {
  Allow("vBudget", "90");
  settings.sections["Costs"] = {{"sVersion", "1.70"}, {"bServCosts", "True"}, {"vServMinute", "1"}};
  Use(81);
  Start();
  Use(14);
  model->UpdateLog();
  ASSERT_EQ(Warned().size(), 2u);
  Allow("vBudget", "110");
  Start();  // the program again, with the raised budget: 95 of 110
  ASSERT_EQ(Warned().size(), 3u);
  EXPECT_EQ(Warned()[2], "86 % of the budget of this billing period is used: 95.00 of 110.00.");
  Use(20);
  model->UpdateLog();
  ASSERT_EQ(Warned().size(), 4u);
  EXPECT_EQ(Warned()[3], "The budget of this billing period is used up: 115.00 of 110.00.");
  model->UpdateLog();
  EXPECT_EQ(Warned().size(), 4u);
}

// Every message box and notification that is not an 80 % or 100 % warning.
std::vector<std::string> RunsOut(const std::vector<std::string>& notifications) {
  std::vector<std::string> texts;
  for (const std::string& t : notifications)
    if (t.rfind("At this rate", 0) == 0) texts.push_back(t);
  return texts;
}

// 600 MB by 15 August, day 15 of 31: at 40 MB a day the 1 GB runs out on day
// ceil(1000 / 40) = 25. Told once a period for each allowance value, also across a
// restart; a raised allowance the rate still passes is told anew, one it does not is not.
TEST_F(Warnings, RunningOutIsToldOncePerPeriodAndAllowance) {
  Allow("iDataAllowanceMb", "1000");
  Allow("sDataAllowanceUnit", "GB");
  Use(1, 200000000, 400000000);
  Start();
  const std::string first = "At this rate the data allowance runs out on 25 Aug: 0.60 GB of 1.00 GB used so far.";
  EXPECT_EQ(view.notifications, std::vector<std::string>{first});
  const auto box = std::find_if(boxes.shown.begin(), boxes.shown.end(), [&](const auto& b) { return b.text == first; });
  ASSERT_NE(box, boxes.shown.end());
  EXPECT_EQ(box->icon, MessageIcon::Exclamation);
  EXPECT_EQ(view.warning.first, WarningLevel::None);  // 60 %: the field stays as it is
  model->UpdateLog();
  Start();  // the program again
  EXPECT_EQ(view.notifications.size(), 1u);
  EXPECT_EQ(settings.sections["State"]["sWarningsShown"], "DataRunsOut:1000000000");

  Allow("iDataAllowanceMb", "1100");  // 1240 MB projected still passes it, on day ceil(1100 / 40) = 28
  Start();
  EXPECT_EQ(RunsOut(view.notifications),
            (std::vector<std::string>{
                first, "At this rate the data allowance runs out on 28 Aug: 0.60 GB of 1.10 GB used so far."}));
  Allow("iDataAllowanceMb", "1240");  // exactly the projection: it does not run out
  Start();
  EXPECT_EQ(view.notifications.size(), 2u);

  // The next period starts afresh.
  clock.now = *MakeDateTime(2001, 9, 3, 12, 0, 0);
  AddSession(2001, 9, 2, 10, 0, 0, 60, 0, 900000000);  // day 3 of 30: on day ceil(1240 / 300) = 5
  model->UpdateLog();
  ASSERT_EQ(view.notifications.size(), 3u);
  EXPECT_EQ(view.notifications[2],
            "At this rate the data allowance runs out on 5 Sep: 0.90 GB of 1.24 GB used so far.");
  EXPECT_EQ(settings.sections["State"]["sWarnedPeriod"], "2001-09-01");
}

// The flat charge is part of the budget from the first day, not of the daily rate:
// 25.00 flat and 8.00 of calls by day 15 of 31 project 25 + 8 / 15 * 31 = 41.53 over
// 40.00, reached on day ceil((40 - 25) / 8 * 15) = 29, not on the day 33.00 a day
// over 15 days would give (19).
TEST_F(Warnings, TheBudgetRunsOutAtTheRateOfTheCallsWithTheFlatChargeOnce) {
  Allow("vBudget", "40");
  settings.sections["Costs"] = {
      {"sVersion", "1.70"}, {"bServCosts", "True"}, {"vServMinute", "0.5"}, {"vServFlatMonth", "25"}};
  Use(16);
  Start();
  EXPECT_EQ(RunsOut(view.notifications),
            std::vector<std::string>{"At this rate the budget runs out on 29 Aug: 33.00 of 40.00 used so far."});
  EXPECT_EQ(Warned(), std::vector<std::string>{"82 % of the budget of this billing period is used: 33.00 of 40.00."});
}

// A state kept by an older version, without the limit's value, still counts as told.
TEST_F(Warnings, ThresholdsToldByAnOlderVersionAreNotToldAgain) {
  Allow("iTimeAllowanceMinutes", "100");
  settings.sections["State"] = {{"sWarnedPeriod", "2001-08-01"}, {"sWarningsShown", "Time80"}};
  Use(85);
  Start();
  EXPECT_TRUE(Warned().empty());
  EXPECT_EQ(view.warning.first, WarningLevel::Near);
}

// An allowance past 64 bits of bytes measures as unreachable, not as a negative
// number that is used up at once.
TEST(MeasureLimits, AllowancesBeyondSixtyFourBitsDoNotWrapRound) {
  BillingSettings s;
  s.dataAllowanceBytes = std::numeric_limits<std::int64_t>::max();
  s.timeAllowanceMinutes = 200000000000000000;
  PeriodForecast f;
  f.received = 186900000;
  f.usageSeconds = 3600;
  const std::vector<LimitUse> uses = MeasureLimits(f, s);
  ASSERT_EQ(uses.size(), 2u);
  for (const LimitUse& u : uses) {
    EXPECT_GT(u.allowed, 0);
    EXPECT_EQ(u.level, WarningLevel::None);
    EXPECT_EQ(u.percent, 0);
  }
  EXPECT_EQ(WarningIndicatorText(uses), "");
}

// A limit the file holds but no rule reads is told by name when the window opens.
TEST_F(Warnings, AnUnreadableSettingIsToldByName) {
  Allow("iDataAllowanceMb", "10000000000000");
  settings.sections["Costs"] = {{"sVersion", "1.70"}, {"vCommRate1", "0,1,2"}};
  Start();
  ASSERT_FALSE(boxes.shown.empty());
  const std::string& text = boxes.shown[0].text;
  EXPECT_NE(text.find("Billing: data allowance"), std::string::npos) << text;
  EXPECT_NE(text.find("Communication costs: rate of zone 1"), std::string::npos) << text;
  EXPECT_NE(text.find("0,1,2"), std::string::npos) << text;
}

TEST_F(Warnings, NoLimitsNoWarnings) {
  Use(10000);
  Start();
  EXPECT_EQ(view.warning.first, WarningLevel::None);
  EXPECT_TRUE(Warned().empty());
  EXPECT_EQ(settings.sections.count("State") ? settings.sections["State"].count("sWarnedPeriod") : 0u, 0u);
}

}  // namespace
