#include "costs/SessionCosts.h"

#include "costs/CommCost.h"
#include "costs/ServCost.h"

bool CalcSessionCosts(SessionTable& table, const CostSettings& settings) {
  for (SessionRecord& session : table) {
    if (settings.bCommCosts) {
      const auto cost = CalcCommCost(settings, session.vStartTime, session.lLengthSeconds);
      if (!cost) return false;
      session.vCommCost = cost;
    } else {
      session.vCommCost.reset();
    }
    if (settings.bServCosts) {
      const auto cost = CalcServCost(settings, session.lLengthSeconds, session.lTransmitted, session.lReceived);
      if (!cost) return false;
      session.vServCost = cost;
    } else {
      session.vServCost.reset();
    }
  }
  return true;
}
