/*
 * Shows the additional connect seconds as a whole number and takes typed text back, touching the
 * setting only after it parses.
 */
#include "settings/ConnectTimeBoxText.h"

#include "settings/RegionalNumber.h"

std::string ConnectTimeText(const CostSettings& settings) { return std::to_string(settings.additionalConnectSeconds); }

bool TakeConnectTime(std::string_view text, CostSettings& settings, std::string_view separator) {
  const auto seconds = ParseRegionalInt16(text, separator);
  if (!seconds) return false;
  settings.additionalConnectSeconds = *seconds;
  return true;
}
