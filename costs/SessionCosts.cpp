/*
 * Walks the table row by row and settles each session's two costs separately, each ruled by its
 * own switch in the settings.
 */
#include "costs/SessionCosts.h"

#include "costs/CommCost.h"
#include "costs/ServCost.h"

bool CalcSessionCosts(SessionTable& table, const CostSettings& settings, std::size_t fromRow) {
  for (std::size_t i = fromRow; i < table.size(); ++i) {
    SessionRecord& session = table[i];
    if (settings.commCostsOn) {
      const auto cost = CalcCommCost(settings, session.startTime, session.lengthSeconds);
      if (!cost) return false;
      session.commCost = cost;
    } else {
      session.commCost.reset();
    }
    if (settings.servCostsOn) {
      const auto cost = CalcServCost(settings, session.lengthSeconds, session.transmitted, session.received);
      // This row's communication cost is already settled by now and stays so when the service cost
      // fails.
      if (!cost) return false;
      session.servCost = cost;
    } else {
      session.servCost.reset();
    }
  }
  return true;
}
