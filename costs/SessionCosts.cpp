#include "costs/SessionCosts.h"

#include "costs/CommCost.h"
#include "costs/ServCost.h"

bool CalcSessionCosts(SessionTable& table, const CostSettings& settings) {
  for (SessionRecord& session : table) {
    if (settings.commCostsOn) {
      const auto cost = CalcCommCost(settings, session.startTime, session.lengthSeconds);
      if (!cost) return false;
      session.commCost = cost;
    } else {
      session.commCost.reset();
    }
    if (settings.servCostsOn) {
      const auto cost = CalcServCost(settings, session.lengthSeconds, session.transmitted, session.received);
      if (!cost) return false;
      session.servCost = cost;
    } else {
      session.servCost.reset();
    }
  }
  return true;
}
