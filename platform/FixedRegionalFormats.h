#pragma once
#include <string>
#include <utility>

#include "platform/RegionalFormats.h"

// Regional formats given outright, for tests and for runs that must not depend
// on the machine's locale.
class FixedRegionalFormats final : public RegionalFormats {
 public:
  explicit FixedRegionalFormats(std::string decimalSeparator = ".", std::string currencySymbol = "")
      : decimalSeparator_(std::move(decimalSeparator)), currencySymbol_(std::move(currencySymbol)) {}
  std::string DecimalSeparator() const override { return decimalSeparator_; }
  std::string CurrencySymbol() const override { return currencySymbol_; }

 private:
  std::string decimalSeparator_;
  std::string currencySymbol_;
};
