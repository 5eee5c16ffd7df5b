#pragma once
// When the provider's billing period begins, and the limits the user wants to be
// warned about. Kept in section "Billing" of the settings store.
#include <cstdint>
#include <limits>
#include <optional>

#include "types/Money.h"

// Which bytes the data allowance counts.
enum class AllowanceBytes { Sent, Received, Both };

struct BillingSettings {
  static constexpr int kFirstStartDay = 1;
  // A day a month lacks falls back to its last day, so 31 is "the last day of the month".
  static constexpr int kLastStartDay = 31;
  // The largest allowances whose bytes and seconds a 64-bit count still holds.
  static constexpr std::int64_t kMaxDataAllowanceMegabytes = std::numeric_limits<std::int64_t>::max() / 1000000;
  static constexpr std::int64_t kMaxTimeAllowanceMinutes = std::numeric_limits<std::int64_t>::max() / 60;

  int periodStartDay = kFirstStartDay;
  // Nothing when the user set no limit.
  std::optional<Money> budget;
  std::optional<std::int64_t> dataAllowanceMegabytes;
  AllowanceBytes allowanceBytes = AllowanceBytes::Both;
  std::optional<std::int64_t> timeAllowanceMinutes;

  friend bool operator==(const BillingSettings&, const BillingSettings&) = default;
};
