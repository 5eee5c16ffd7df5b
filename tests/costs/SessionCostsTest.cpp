/*
 * Checks what a session costs in communication and service charges, from its start, length and
 * byte counts. CalcSessionCosts goes through a table and writes both costs into each record, while
 * CalcCommCost and CalcServCost are also tested alone at their limits. The communication cost
 * follows the clock from hour to hour, with a zone for each hour of the week and holidays
 * borrowing another weekday's zones. Costs are in ten-thousandths, and a cost that does not fit is
 * reported, not wrapped.
 */
#include "costs/SessionCosts.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>

#include "costs/CommCost.h"
#include "costs/ServCost.h"

namespace {

DateTime At(int year, int month, int day, int hour, int minute, int second) {
  return *MakeDateTime(year, month, day, hour, minute, second);
}

// 1998-03-02 was a Monday, 1998-03-07 a Saturday.
const DateTime kMonday1015 = At(1998, 3, 2, 10, 15, 0);

// The common start of the cases: both costs on and the whole week in zone 1 at 0.10 a minute, with
// no connect or service charges. A case changes just what it is about.
CostSettings Base() {
  CostSettings s;
  s.commCostsOn = true;
  s.servCostsOn = true;
  // Indexed by zone code, so the first entry stands for no zone.
  s.commRates = {Money{0}, Money{1000}, Money{2500}, Money{500}};
  // Minutes in zone 3 that are charged at the rate of zone 1 before the rate of zone 3 begins.
  s.commRateDelayMinutes = 5;
  s.commRateZones.codes.fill(1);
  return s;
}

struct CostCase {
  const char* name;
  std::function<void(CostSettings&)> adjust;
  std::optional<DateTime> start;
  std::int32_t seconds;
  std::int32_t transmitted;
  std::int32_t received;
  // Empty when this kind of cost is switched off, which differs from a cost of 0.
  std::optional<std::int64_t> comm;  // ten-thousandths, or empty
  std::optional<std::int64_t> serv;
};

void Nothing(CostSettings&) {}

// Sets the zone from the given hour to midnight on all seven days.
void ZoneFrom(CostSettings& s, int fromHour, std::int16_t zone) {
  for (int day = 1; day <= 7; ++day)
    for (int hour = fromHour; hour < 24; ++hour) s.commRateZones.At(day, hour) = zone;
}

// Sundays in zone 2; Tuesday 1998-03-03 a holiday billed like a Sunday.
void SundayHoliday(CostSettings& s) {
  for (int hour = 0; hour < 24; ++hour) s.commRateZones.At(1, hour) = 2;
  s.holidays.Add(DayNumber(At(1998, 3, 3, 0, 0, 0)));
}

// Whole minutes are charged first, each at the rate of its hour, and the remaining seconds at the
// rate where the minutes end. 125 seconds in zone 1 give 2 * 1000 + 5 * 1000 / 60 = 2083. From
// 10:50, 10:15 minutes end at 11:00 but keep their seconds in zone 1: 10000 + 250. One minute more
// takes the seconds into zone 2: 10000 + 2500 + 625 = 13125.
const CostCase kCases[] = {
    {"ZoneOneMinutesAndSeconds", Nothing, kMonday1015, 125, 0, 0, 2083, 0},
    {"OverMidnightIntoTheNextWeek", [](CostSettings& s) { s.commRateZones.At(7, 23) = 2; }, At(1998, 3, 7, 23, 50, 0),
     1200, 0, 0, 35000, 0},
    {"DelayUsedUpBeforeTheSeconds",
     [](CostSettings& s) {
       // 10:30 minutes with a delay of 5: 5 * 2000 + 5 * 500, then 30 seconds at the lower rate,
       // 250, make 12750.
       s.commRateZones.codes.fill(3);
       s.commRates[1] = Money{2000};
     },
     At(1998, 3, 2, 12, 0, 0), 630, 0, 0, 12750, 0},
    {"DelayStartsAfreshInZoneThree",
     [](CostSettings& s) {
       // Five minutes in zone 1 do not use up the delay. It starts at 18:00: 5 * 2000, then 10 *
       // 2000 and 5 * 500 make 32500.
       ZoneFrom(s, 18, 3);
       s.commRates[1] = Money{2000};
       s.commRateDelayMinutes = 10;
     },
     At(1998, 3, 2, 17, 55, 0), 1200, 0, 0, 32500, 0},
    {"DelayCarriedIntoTheNextHourSecondsAtTheDefaultRate",
     [](CostSettings& s) {
       // The delay goes on over the full hour. After 8 of its 10 minutes the seconds still cost
       // the rate of zone 1: 16000 + 1000.
       s.commRateZones.codes.fill(3);
       s.commRates[1] = Money{2000};
       s.commRateDelayMinutes = 10;
     },
     At(1998, 3, 2, 17, 55, 0), 510, 0, 0, 17000, 0},
    {"DelayUsedUpInTheNextHour",
     [](CostSettings& s) {
       // The delay ends at 18:05: 10 * 2000 + 10 * 500 + 250 = 25250. Starting it again at 18:00
       // would give more.
       s.commRateZones.codes.fill(3);
       s.commRates[1] = Money{2000};
       s.commRateDelayMinutes = 10;
     },
     At(1998, 3, 2, 17, 55, 0), 1230, 0, 0, 25250, 0},
    {"ZeroLengthCostsTheConnectCharges",
     [](CostSettings& s) {
       s.commConnectCharge = Money{1500};
       s.servConnectCharge = Money{700};
       // A charge per minute adds nothing at length zero, so the connect charge stands alone.
       s.servMinuteCharge = {Money{1000}, "0.10"};
     },
     kMonday1015, 0, 0, 0, 1500, 700},
    {"ZeroLengthWithoutStart",
     [](CostSettings& s) {
       // No start is needed when there is no time to place in a zone.
       s.commConnectCharge = Money{1500};
       s.servConnectCharge = Money{700};
     },
     std::nullopt, 0, 0, 0, 1500, 700},
    // 10:00-10:59 zone 1, 11:00-11:59 zone 2
    {"MinutesFillingTheStartingHourLeaveTheSecondsInIt", [](CostSettings& s) { s.commRateZones.At(2, 11) = 2; },
     At(1998, 3, 2, 10, 50, 0), 615, 0, 0, 10250, 0},
    {"MinutesCrossingIntoTheNextHourTakeTheSecondsThere", [](CostSettings& s) { s.commRateZones.At(2, 11) = 2; },
     At(1998, 3, 2, 10, 50, 0), 675, 0, 0, 13125, 0},
    {"ServiceRoundedUpToWholeMinutes",
     [](CostSettings& s) {
       // 61 seconds count as 2 minutes for the service, while the communication cost stays exact:
       // 1000 + 17.
       s.servRoundsUpToMinutes = true;
       s.servMinuteCharge = {Money{1000}, "0.10"};
     },
     kMonday1015, 61, 0, 0, 1017, 2000},
    {"ServiceExactMinutes",
     [](CostSettings& s) {
       s.servMinuteCharge = {Money{1000}, "0.10"};
     },
     kMonday1015, 61, 0, 0, 1017, 1017},
    {"ServiceDecimalMegabytes", [](CostSettings& s) { s.servMegabyteCharge = Money{10000}; }, kMonday1015, 0, 600000,
     900000, 0, 15000},
    {"IntoAHolidayAtMidnight", SundayHoliday, At(1998, 3, 2, 23, 50, 0), 1230, 0, 0, 36250, 0},
    {"OutOfAHolidayAtMidnight", SundayHoliday, At(1998, 3, 3, 23, 50, 0), 1230, 0, 0, 35500, 0},
    {"HolidayTakesTheChosenWeekday",
     [](CostSettings& s) {
       // Tuesday takes Saturday's zone 3: one minute of delay at 1000, one at 300, and 5 seconds
       // at 300 a minute, 25, make 1325.
       SundayHoliday(s);
       for (int hour = 0; hour < 24; ++hour) s.commRateZones.At(7, hour) = 3;
       s.holidays.ratesDay = 7;
       s.commRates[3] = Money{300};
       s.commRateDelayMinutes = 1;
     },
     At(1998, 3, 3, 10, 15, 0), 125, 0, 0, 1325, 0},
    // Six weeks from a Monday: six Sundays and the holiday of the fourth week at 0.25.
    {"HolidayInsideAConnectionOfWeeks",
     [](CostSettings& s) {
       // Six Sundays are 8640 minutes and the Tuesday holiday 1440, which leaves 50400 of the
       // 60480 at 0.10. A holiday far from both ends must still be found.
       for (int hour = 0; hour < 24; ++hour) s.commRateZones.At(1, hour) = 2;
       s.holidays.Add(DayNumber(At(1998, 3, 24, 0, 0, 0)));
     },
     At(1998, 3, 2, 0, 0, 0), 6 * 7 * 24 * 3600, 0, 0, (8640 * 2500 + 1440 * 2500 + 50400 * 1000), 0},
    {"CommunicationCostsOff", [](CostSettings& s) { s.commCostsOn = false; }, kMonday1015, 125, 0, 0, std::nullopt, 0},
    {"ServiceCostsOff", [](CostSettings& s) { s.servCostsOn = false; }, kMonday1015, 125, 0, 0, 2083, std::nullopt},
};

class WorkedCases : public testing::TestWithParam<CostCase> {};

TEST_P(WorkedCases, GiveTheirCosts) {
  const CostCase& c = GetParam();
  CostSettings s = Base();
  c.adjust(s);
  SessionTable table(1);
  table[0].startTime = c.start;
  table[0].lengthSeconds = c.seconds;
  table[0].transmitted = c.transmitted;
  table[0].received = c.received;
  // Costs left from an earlier calculation are replaced, or emptied when switched off.
  table[0].commCost = Money{999};
  table[0].servCost = Money{999};
  ASSERT_TRUE(CalcSessionCosts(table, s));
  // Unwraps the amount but keeps an empty cost empty, to match the plain numbers of the case.
  const auto units = [](const std::optional<Money>& m) { return m ? std::optional(m->units) : std::nullopt; };
  EXPECT_EQ(units(table[0].commCost), c.comm);
  EXPECT_EQ(units(table[0].servCost), c.serv);
}

// The case names become test names, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(Costs, WorkedCases, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<CostCase>& info) { return info.param.name; });

TEST(CalcSessionCosts, CostsEverySessionOfALargeTable) {
  CostSettings s = Base();
  s.servMinuteCharge = {Money{1000}, "0.10"};
  SessionTable table(40000);
  for (std::size_t i = 0; i < table.size(); ++i) {
    // Starts one hour apart spread the sessions over more than four years of weekdays and hours.
    table[i].startTime = DateTime{kMonday1015.seconds + static_cast<std::int64_t>(i) * 3600};
    table[i].lengthSeconds = 120;
  }
  ASSERT_TRUE(CalcSessionCosts(table, s));
  EXPECT_EQ(table.back().commCost, Money{2000});
  EXPECT_EQ(table.back().servCost, Money{2000});
}

// A cost beyond the range of money stops the calculation where it happens.
TEST(CalcSessionCosts, OverflowStopsAndLeavesTheRestAsItWas) {
  CostSettings s = Base();
  // One minute fits; ten minutes would need two and a half times the 64-bit maximum.
  s.servMinuteCharge = {Money{std::numeric_limits<std::int64_t>::max() / 4}, ""};
  SessionTable table(3);
  for (SessionRecord& r : table) {
    r.startTime = kMonday1015;
    r.commCost = Money{-1};
    r.servCost = Money{-1};
  }
  table[0].lengthSeconds = 60;
  table[1].lengthSeconds = 600;  // ten minutes at a quarter of the maximum
  table[2].lengthSeconds = 60;
  EXPECT_FALSE(CalcSessionCosts(table, s));
  // Sessions finished before the failure keep their new costs, so a false result can leave a table
  // partly updated.
  EXPECT_EQ(table[0].servCost, Money{std::numeric_limits<std::int64_t>::max() / 4});
  EXPECT_EQ(table[1].commCost, Money{10000});  // computed before the service cost failed
  EXPECT_EQ(table[1].servCost, Money{-1});
  EXPECT_EQ(table[2].commCost, Money{-1});
  EXPECT_EQ(table[2].servCost, Money{-1});
}

TEST(CalcCommCost, ExtremeRatesAndLengthsAreExactOrNothing) {
  CostSettings s = Base();
  constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
  s.commRates[1] = Money{kMax / 1000};
  // 999 minutes stay just below the maximum and must come out exactly; 1001 go beyond it and give
  // nothing.
  EXPECT_EQ(CalcCommCost(s, kMonday1015, 60 * 999), Money{kMax / 1000 * 999});
  EXPECT_EQ(CalcCommCost(s, kMonday1015, 60 * 1001), std::nullopt);
  s.commRates[1] = Money{std::numeric_limits<std::int64_t>::min()};
  // The lowest amount is still valid for a whole minute; one more second falls below the range.
  EXPECT_EQ(CalcCommCost(s, kMonday1015, 60), Money{std::numeric_limits<std::int64_t>::min()});
  EXPECT_EQ(CalcCommCost(s, kMonday1015, 61), std::nullopt);
  // The longest length there is: 35,791,394 minutes and 7 seconds at 0.0001.
  s.commRates[1] = Money{1};
  // The 7 seconds come to 0.12 of a ten-thousandth and round away.
  EXPECT_EQ(CalcCommCost(s, kMonday1015, std::numeric_limits<std::int32_t>::max()), Money{35791394});
  EXPECT_EQ(CalcCommCost(s, kMonday1015, -5), Money{0});
}

TEST(CalcCommCost, ZoneCodesOutsideOneToThreeAreChargedAsZoneOne) {
  CostSettings s = Base();
  s.commRateZones.codes.fill(0);
  s.commRateZones.At(2, 11) = 7;
  // 30 minutes under code 0, 30 under code 7 and 30 seconds more, all at 1000 a minute: 30000 +
  // 30000 + 500.
  EXPECT_EQ(CalcCommCost(s, At(1998, 3, 2, 10, 30, 0), 3600 + 30), Money{60500});
}

TEST(CalcServCost, LengthsAndByteCountsAtTheirLimits) {
  CostSettings s = Base();
  s.servMinuteCharge = {Money{600}, ""};
  s.servMegabyteCharge = Money{1000000};
  s.servRoundsUpToMinutes = true;
  constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
  // 2,147,483,647 seconds round up to 35,791,395 minutes.
  EXPECT_EQ(CalcServCost(s, kMax, 0, 0), Money{35791395LL * 600});
  // Both counters at their maximum: 4,294.967294 megabytes at 100 each.
  EXPECT_EQ(CalcServCost(s, 0, kMax, kMax), Money{4294967294LL});
  // Counters of a damaged log can be negative; they count as they are.
  EXPECT_EQ(CalcServCost(s, 0, -1000000, 0), Money{-1000000});
  // A negative length costs nothing, even with rounding up to minutes.
  EXPECT_EQ(CalcServCost(s, -30, 0, 0), Money{0});
}

}  // namespace
