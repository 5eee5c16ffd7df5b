/*
 * Covers the way from stored service costs to the texts of a form and back. ServCostsBoxTextsOf
 * fills the form, and TakeServCosts converts it into the settings, returning nullopt on success or
 * the field of the first invalid box. The charges per minute and per month are stored together
 * with their own text, so the tests also watch when that text is kept and when it is made anew.
 */
#include "settings/ServCostsBoxTexts.h"

#include <gtest/gtest.h>

namespace {

// The text "0.0167" has more decimals than a charge typed per minute gets when converted, so a
// needless conversion would show up as "0.017".
CostSettings Loaded() {
  CostSettings s;
  s.servCostsOn = true;
  s.servConnectCharge = Money{2500};
  s.servMinuteCharge = FormattedMoney{Money{167}, "0.0167"};
  s.servFlatMonthCharge = FormattedMoney{Money{250000}, "25.00"};
  s.servMegabyteCharge = Money{10000};
  s.servRoundsUpToMinutes = true;
  return s;
}

TEST(ServCostsBoxTexts, ShowsStoredTextsPerMinuteAndPerMonth) {
  const ServCostsBoxTexts form = ServCostsBoxTextsOf(Loaded(), ".");
  EXPECT_EQ(form,
            (ServCostsBoxTexts{true, "0.25", "0.0167", ServPeriod::Minute, "25.00", FlatPeriod::Month, "1", true}));
  CostSettings fresh;  // amounts never formatted show their shortest form
  fresh.servMinuteCharge.amount = Money{1500};
  EXPECT_EQ(ServCostsBoxTextsOf(fresh, ",").servPeriodBox, "0,15");
}

TEST(ServCostsBoxTexts, TakesEveryValueConverted) {
  CostSettings s = Loaded();
  // 1 per hour is 10000 / 60 = 166.7 units, rounded to 167. 10 per year is 100000 / 12 = 8333.3
  // units, written with three decimals as "0.833", and the amount follows that text as 8330.
  ServCostsBoxTexts form{false, "0.1", "1", ServPeriod::Hour, "10", FlatPeriod::Year, "2.5", false};
  EXPECT_EQ(TakeServCosts(form, s, "."), std::nullopt);
  EXPECT_FALSE(s.servCostsOn);
  EXPECT_EQ(s.servConnectCharge, Money{1000});
  EXPECT_EQ(s.servMinuteCharge, (FormattedMoney{Money{167}, "0.0167"}));
  EXPECT_EQ(s.servFlatMonthCharge, (FormattedMoney{Money{8330}, "0.833"}));
  EXPECT_EQ(s.servMegabyteCharge, Money{25000});
  EXPECT_FALSE(s.servRoundsUpToMinutes);
}

// The form is written to as well: an empty box comes back as "0", while the stored text of a
// converted zero is "0.00".
TEST(ServCostsBoxTexts, EmptyBoxesBecomeZero) {
  CostSettings s = Loaded();
  ServCostsBoxTexts form{true, "", "", ServPeriod::Second, "", FlatPeriod::Week, "", true};
  EXPECT_EQ(TakeServCosts(form, s, "."), std::nullopt);
  EXPECT_EQ(form.servConnectBox, "0");
  EXPECT_EQ(form.servPeriodBox, "0");
  EXPECT_EQ(form.servFlatBox, "0");
  EXPECT_EQ(form.servDataBox, "0");
  EXPECT_EQ(s.servConnectCharge, Money{});
  EXPECT_EQ(s.servMinuteCharge, (FormattedMoney{Money{}, "0.00"}));
  EXPECT_EQ(s.servFlatMonthCharge, (FormattedMoney{Money{}, "0.00"}));
}

struct InvalidCase {
  ServCostsBoxTexts form;
  ServField field;
};

class InvalidBox : public testing::TestWithParam<InvalidCase> {};
// Comparing with a fresh Loaded() proves that no value was taken, not even from valid boxes before
// the failing one. The forms differ from the loaded values in their switches and amounts, so a
// partial take would be seen.
TEST_P(InvalidBox, NamesTheFirstInvalidBoxAndTakesNothing) {
  CostSettings s = Loaded();
  ServCostsBoxTexts form = GetParam().form;
  EXPECT_EQ(TakeServCosts(form, s, "."), GetParam().field);
  EXPECT_EQ(s, Loaded());
}
// The first case has two bad boxes and expects the connection charge, which fixes the order of
// checking. 900000000000000 is itself an amount of money, but 60 times or 4 times as much passes
// the largest one, about 922337203685477.58.
INSTANTIATE_TEST_SUITE_P(
    Boxes, InvalidBox,
    testing::Values(
        InvalidCase{{false, "x", "y", ServPeriod::Minute, "1", FlatPeriod::Month, "1", false}, ServField::Connect},
        InvalidCase{{false, "", "1e3", ServPeriod::Minute, "1", FlatPeriod::Month, "1", false}, ServField::Period},
        InvalidCase{{false, "1", "1", ServPeriod::Minute, "1,5", FlatPeriod::Month, "1", false}, ServField::Flat},
        InvalidCase{{false, "1", "1", ServPeriod::Hour, "1", FlatPeriod::Year, "abc", false}, ServField::Data},
        // a charge per second that is no amount per minute
        InvalidCase{{false, "1", "900000000000000", ServPeriod::Second, "1", FlatPeriod::Month, "1", false},
                    ServField::Period},
        InvalidCase{{false, "1", "1", ServPeriod::Minute, "900000000000000", FlatPeriod::Week, "1", false},
                    ServField::Flat}));

// Converting the shown "0.0167" per minute again would round it to three decimals and store 170
// units, so saving an unrelated change would alter the charge.
TEST(ServCostsBoxTexts, ATextLeftAsShownKeepsTheStoredAmount) {
  CostSettings s = Loaded();
  ServCostsBoxTexts form = ServCostsBoxTextsOf(s, ".");
  form.wholeMinuteOption = false;  // only the rounding changes
  EXPECT_EQ(TakeServCosts(form, s, "."), std::nullopt);
  EXPECT_EQ(s.servMinuteCharge, (FormattedMoney{Money{167}, "0.0167"}));
  EXPECT_EQ(s.servFlatMonthCharge, (FormattedMoney{Money{250000}, "25.00"}));

  // Typed again, or with another period chosen, the text is converted.
  form.servPeriodBox = "0.01670";
  // "0.01670" has the same value as the shown text but other characters, and that is enough to
  // have it converted.
  EXPECT_EQ(TakeServCosts(form, s, "."), std::nullopt);
  EXPECT_EQ(s.servMinuteCharge, (FormattedMoney{Money{170}, "0.017"}));
  s = Loaded();
  form = ServCostsBoxTextsOf(s, ".");
  form.servPeriodList = ServPeriod::Hour;
  EXPECT_EQ(TakeServCosts(form, s, "."), std::nullopt);
  // The unchanged text now means 0.0167 per hour: 167 / 60 = 2.8 units, rounded to 3.
  EXPECT_EQ(s.servMinuteCharge, (FormattedMoney{Money{3}, "0.0003"}));
}

}  // namespace
