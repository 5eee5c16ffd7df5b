#pragma once
// When the provider's billing period begins, and the limits the user wants to be
// warned about. Kept in section "Billing" of the settings store.
#include <cstdint>
#include <limits>
#include <optional>

#include "costs/DataUnit.h"
#include "types/Money.h"

// Which bytes the data allowance counts.
enum class AllowanceBytes { Sent, Received, Both };

struct BillingSettings {
  static constexpr int kFirstStartDay = 1;
  // A day a month lacks falls back to its last day, so 31 is "the last day of the month".
  static constexpr int kLastStartDay = 31;
  // The largest time allowance whose seconds a 64-bit count still holds; the data
  // allowance's bound is MaxWholeUnits of its unit.
  static constexpr std::int64_t kMaxTimeAllowanceMinutes = std::numeric_limits<std::int64_t>::max() / 60;

  int periodStartDay = kFirstStartDay;
  // Nothing when the user set no limit.
  std::optional<Money> budget;
  std::optional<std::int64_t> dataAllowanceBytes;
  DataUnit dataAllowanceUnit = DataUnit::Megabytes;  // how the allowance is typed and shown
  AllowanceBytes allowanceBytes = AllowanceBytes::Both;
  std::optional<std::int64_t> timeAllowanceMinutes;

  friend bool operator==(const BillingSettings&, const BillingSettings&) = default;
};
