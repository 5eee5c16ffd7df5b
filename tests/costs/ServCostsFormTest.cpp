/*
 * Checks the way between stored service costs and the texts of a form. ServCostsFormOf shows the
 * settings per minute and per month; TakeServCosts converts the form back from its chosen periods,
 * or names the box that is wrong. Amounts count ten-thousandths, so Money{2500} is 0.25. The
 * converted charges also keep a text, and that text decides whether a box was left as shown.
 */
#include "costs/ServCostsForm.h"

#include <gtest/gtest.h>

namespace {

// Amounts and texts agree here, as in settings already saved once.
CostSettings Loaded() {
  CostSettings s;
  s.bServCosts = true;
  s.vServConnect = Money{2500};
  s.vServMinute = FormattedMoney{Money{167}, "0.0167"};
  s.vServFlatMonth = FormattedMoney{Money{250000}, "25.00"};
  s.vServDataMb = Money{10000};
  s.bServRounding = true;
  return s;
}

TEST(ServCostsForm, ShowsStoredTextsPerMinuteAndPerMonth) {
  const ServCostsForm form = ServCostsFormOf(Loaded(), ".");
  EXPECT_EQ(form, (ServCostsForm{true, "0.25", "0.0167", ServPeriod::Minute, "25.00", FlatPeriod::Month, "1", true}));
  CostSettings fresh;  // amounts never formatted show their shortest form
  fresh.vServMinute.amount = Money{1500};
  EXPECT_EQ(ServCostsFormOf(fresh, ",").txtServPeriod, "0,15");
}

TEST(ServCostsForm, TakesEveryValueConverted) {
  CostSettings s = Loaded();
  // 1 an hour is 1 / 60 = 0.01667 a minute, kept as 167 with "0.0167". 10 a year is 0.8333 a
  // month, kept as 8330: the amount follows its rounded text "0.833".
  ServCostsForm form{false, "0.1", "1", ServPeriod::Hour, "10", FlatPeriod::Year, "2.5", false};
  EXPECT_EQ(TakeServCosts(form, s, "."), std::nullopt);
  EXPECT_FALSE(s.bServCosts);
  EXPECT_EQ(s.vServConnect, Money{1000});
  EXPECT_EQ(s.vServMinute, (FormattedMoney{Money{167}, "0.0167"}));
  EXPECT_EQ(s.vServFlatMonth, (FormattedMoney{Money{8330}, "0.833"}));
  EXPECT_EQ(s.vServDataMb, Money{25000});
  EXPECT_FALSE(s.bServRounding);
}

TEST(ServCostsForm, EmptyBoxesBecomeZero) {
  CostSettings s = Loaded();
  ServCostsForm form{true, "", "", ServPeriod::Second, "", FlatPeriod::Week, "", true};
  EXPECT_EQ(TakeServCosts(form, s, "."), std::nullopt);
  // The form is changed as well, so the user sees the zero that was taken.
  EXPECT_EQ(form.txtServCon, "0");
  EXPECT_EQ(form.txtServPeriod, "0");
  EXPECT_EQ(form.txtServFlat, "0");
  EXPECT_EQ(form.txtServData, "0");
  EXPECT_EQ(s.vServConnect, Money{});
  EXPECT_EQ(s.vServMinute, (FormattedMoney{Money{}, "0.00"}));
  EXPECT_EQ(s.vServFlatMonth, (FormattedMoney{Money{}, "0.00"}));
}

struct InvalidCase {
  ServCostsForm form;
  ServField field;
};

class InvalidBox : public testing::TestWithParam<InvalidCase> {};
TEST_P(InvalidBox, NamesTheFirstInvalidBoxAndTakesNothing) {
  CostSettings s = Loaded();
  ServCostsForm form = GetParam().form;
  EXPECT_EQ(TakeServCosts(form, s, "."), GetParam().field);
  // No setting may change before every box has been found valid.
  EXPECT_EQ(s, Loaded());
}
// With two bad boxes, "x" and "y", the first one is named. In the last two cases the typed amount
// still fits, as 9 * 10^18 ten-thousandths, but turning it into a charge per minute or per month
// goes beyond 64 bits.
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

TEST(ServCostsForm, ATextLeftAsShownKeepsTheStoredAmount) {
  CostSettings s = Loaded();
  ServCostsForm form = ServCostsFormOf(s, ".");
  form.optWholeMinute = false;  // only the rounding changes
  EXPECT_EQ(TakeServCosts(form, s, "."), std::nullopt);
  // Converting "0.0167" afresh would give 170, as the next step shows, so saving an untouched form
  // would change the charge.
  EXPECT_EQ(s.vServMinute, (FormattedMoney{Money{167}, "0.0167"}));
  EXPECT_EQ(s.vServFlatMonth, (FormattedMoney{Money{250000}, "25.00"}));

  // Typed again, or with another period chosen, the text is converted.
  form.txtServPeriod = "0.01670";
  EXPECT_EQ(TakeServCosts(form, s, "."), std::nullopt);
  EXPECT_EQ(s.vServMinute, (FormattedMoney{Money{170}, "0.017"}));
  s = Loaded();
  form = ServCostsFormOf(s, ".");
  form.cbServPeriod = ServPeriod::Hour;
  EXPECT_EQ(TakeServCosts(form, s, "."), std::nullopt);
  // The same text now means an hourly charge: 0.0167 / 60 = 0.00028, rounded to 3 ten-thousandths.
  EXPECT_EQ(s.vServMinute, (FormattedMoney{Money{3}, "0.0003"}));
}

}  // namespace
