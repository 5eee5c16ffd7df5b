#include "app/core/LogSession.h"

#include "costs/SessionCosts.h"
#include "settings/CostSettingsIni.h"
#include "store/Durations.h"
#include "store/EventFile.h"

LogSession::LogSession(const LogSessionServices& services)
    : fs_(services.fs),
      system_(services.system),
      settings_(services.settings),
      formats_(services.formats),
      sources_(services.sources) {}

std::vector<UnreadableSetting> LogSession::LoadCosts() { return LoadSettings(costs_, settings_, formats_); }

bool LogSession::Rebuild() {
  // Rows kept from the last rebuild carry the durations and costs of these settings.
  if (costs_ != rebuiltWith_) rebuild_.Forget();
  rebuiltWith_ = costs_;
  // Reading the events and rebuilding the table are one pass over the file, or over
  // its new part when it only grew.
  const RebuildResult rebuilt = rebuild_.Rebuild(fs_, JoinPath(system_.ProgramDirectory(), kSessionLogName), table_);
  newRows_ = rebuilt.fromRow;
  return rebuilt.read && rebuilt.built;
}

void LogSession::ComputeDurations() { ::ComputeDurations(table_, costs_.additionalConnectSeconds, newRows_); }

void LogSession::Price(Pricing pricing) {
  if (pricing == Pricing::All) rebuild_.Forget();  // the durations may stem from other settings
  if (IsEmptyTable(table_)) return;
  if (!CalcSessionCosts(table_, costs_, pricing == Pricing::NewRows ? newRows_ : 0))
    rebuild_.Forget();  // rows past the failure keep older costs
}
