/*
 * Adds the charges for connection, time and data as 128-bit numerators over one common
 * denominator.
 */
#include "costs/ServCost.h"

#include <algorithm>

#include "costs/RoundToMoney.h"

std::optional<Money> CalcServCost(const CostSettings& settings, std::int32_t lengthSeconds, std::int64_t transmitted,
                                  std::int64_t received) {
  std::int64_t seconds = std::max<std::int64_t>(lengthSeconds, 0);
  // 61 seconds become 61 + 59 = 120; whole minutes stay.
  if (settings.servRoundsUpToMinutes && seconds % 60 != 0) seconds += 60 - seconds % 60;
  constexpr std::int64_t kBytesPerMegabyte = 1000000;
  // Each charge is multiplied by the factors its own unit lacks: 90 seconds count as 90 * 1000000
  // / 60000000 = 1.5 minutes.
  constexpr std::int64_t kDenominator = 60 * kBytesPerMegabyte;
  // One exact fraction over minutes and megabytes, rounded once.
  const Int128 numerator = Int128{settings.servConnectCharge.units} * kDenominator +
                           Int128{settings.servMinuteCharge.amount.units} * seconds * kBytesPerMegabyte +
                           Int128{settings.servMegabyteCharge.units} * (Int128{transmitted} + received) * 60;
  return RoundToMoney(numerator, kDenominator);
}
