#pragma once
// When the provider's billing period begins, and the limits the user wants to be
// warned about. Kept in section "Billing" of the settings store.
#include <cstdint>
#include <optional>

#include "types/Money.h"

// Which bytes the data allowance counts.
enum class AllowanceBytes { Sent, Received, Both };

struct BillingSettings {
  static constexpr int kFirstStartDay = 1;
  static constexpr int kLastStartDay = 28;  // every month has it

  int periodStartDay = kFirstStartDay;
  // Nothing when the user set no limit.
  std::optional<Money> budget;
  std::optional<std::int64_t> dataAllowanceMegabytes;
  AllowanceBytes allowanceBytes = AllowanceBytes::Both;
  std::optional<std::int64_t> timeAllowanceMinutes;

  friend bool operator==(const BillingSettings&, const BillingSettings&) = default;
};
