#include "costs/CommCost.h"

#include <algorithm>
#include <limits>

#include "costs/RoundToMoney.h"

namespace {

constexpr std::int64_t kWeek = RateZoneTable::kHoursPerWeek;

// Minutes already spent in the current run of zone-3 hours, or used up.
struct DelayState {
  std::int64_t spent = 0;
  bool usedUp = false;
  friend bool operator==(const DelayState&, const DelayState&) = default;
};

// Walks hours counted from 1899-12-30 00:00, so that a holiday is found by its date.
class CommWalk {
 public:
  explicit CommWalk(const CostSettings& settings) : s_(settings) {}

  int ZoneAt(std::int64_t hour) const {
    const std::int64_t day = FloorDiv(hour, 24);
    const std::int16_t code = s_.commRateZones.At(s_.holidays.RatesDayOf(day), static_cast<int>(hour - day * 24));
    return code == 2 || code == 3 ? code : 1;
  }
  std::int64_t Rate(int zone) const { return s_.commRates[static_cast<std::size_t>(zone)].units; }

  // Charges n minutes of one hour.
  void Charge(std::int64_t hour, std::int64_t n) {
    const int zone = ZoneAt(hour);
    if (zone != 3) {
      cost_ += Int128{Rate(zone)} * n;
      delay_ = {};
      return;
    }
    if (delay_.usedUp) {
      cost_ += Int128{Rate(3)} * n;
      return;
    }
    const std::int64_t left = s_.commRateDelayMinutes - delay_.spent;
    if (n <= left) {
      cost_ += Int128{Rate(1)} * n;
      delay_.spent += n;
      return;
    }
    cost_ += Int128{Rate(1)} * left + Int128{Rate(3)} * (n - left);
    delay_.usedUp = true;
  }

  // Charges whole hours from hour on and moves past them.
  void ChargeWholeHours(std::int64_t& hour, std::int64_t count) {
    while (count >= kWeek) {
      const DelayState before = delay_;
      const Int128 costBefore = cost_;
      const std::int64_t weekStart = hour;
      for (int i = 0; i < kWeek; ++i, ++hour) Charge(hour, 60);
      count -= kWeek;
      // A week without holidays that ends in the state it began in repeats itself
      // exactly until the next holiday; this keeps a connection of years as quick
      // as one of a week.
      if (delay_ == before && HolidayFreeHours(weekStart) >= kWeek) {
        const std::int64_t weeks = std::min(count, HolidayFreeHours(hour)) / kWeek;
        cost_ += (cost_ - costBefore) * weeks;
        count -= weeks * kWeek;
        hour += weeks * kWeek;
      }
    }
    for (; count > 0; --count, ++hour) Charge(hour, 60);
  }

  // The per-minute rate of seconds in the hour where the walk stands; they neither
  // advance the delay nor split at its end.
  std::int64_t SecondsRate(std::int64_t hour) const {
    const int zone = ZoneAt(hour);
    if (zone != 3) return Rate(zone);
    return delay_.usedUp ? Rate(3) : Rate(1);
  }

  Int128 Cost() const { return cost_; }

 private:
  // How many hours from hour on lie before the next holiday.
  std::int64_t HolidayFreeHours(std::int64_t hour) const {
    const auto next = s_.holidays.NextFrom(FloorDiv(hour, 24));
    return next ? std::max<std::int64_t>(*next * 24 - hour, 0) : std::numeric_limits<std::int64_t>::max();
  }

  const CostSettings& s_;
  Int128 cost_ = 0;
  DelayState delay_;
};

}  // namespace

std::optional<Money> CalcCommCost(const CostSettings& settings, std::optional<DateTime> start,
                                  std::int32_t lengthSeconds) {
  const std::int64_t length = std::max<std::int64_t>(lengthSeconds, 0);
  const std::int64_t leftoverSeconds = length % 60;
  const std::int64_t minutes = length / 60;

  const DateTime t = start.value_or(DateTime{0});
  std::int64_t hour = FloorDiv(t.seconds, 3600);
  const std::int64_t minutesLeftInHour = 60 - (t.seconds - hour * 3600) / 60;

  CommWalk walk(settings);
  if (minutes <= minutesLeftInHour) {
    walk.Charge(hour, minutes);  // the walk stays on the starting hour
  } else {
    walk.Charge(hour, minutesLeftInHour);
    ++hour;
    const std::int64_t rest = minutes - minutesLeftInHour;
    walk.ChargeWholeHours(hour, rest / 60);
    if (rest % 60 >= 1) walk.Charge(hour, rest % 60);
  }
  // Exact in sixtieths of a ten-thousandth, rounded once.
  const Int128 sixtieths =
      (walk.Cost() + settings.commConnectCharge.units) * 60 + Int128{walk.SecondsRate(hour)} * leftoverSeconds;
  return RoundToMoney(sixtieths, 60);
}
