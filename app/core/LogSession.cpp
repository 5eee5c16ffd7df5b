#include "app/core/LogSession.h"

#include <algorithm>

#include "app/core/OpenLinks.h"
#include "costs/SessionCosts.h"
#include "ingest/live/LiveSource.h"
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
  // The cursor before the log: the recorder commits the cursor only after the log holds
  // what ended, so a log read after it lacks no connection the cursor no longer has, and
  // one it holds twice (read while the recorder stored it) is left out by OpenRows.
  if (LiveChosen()) {
    recorderRunning_ = IsRecorderRunning(fs_, system_.ProgramDirectory());
    links_ = ReadOpenLinks(fs_, system_.ProgramDirectory()).value_or(std::vector<LiveLink>{});
  } else {
    links_.clear();
  }
  open_.clear();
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

bool LogSession::LiveChosen() const { return source_.key == kLiveSourceKey; }

bool LogSession::LinksChanged() {
  if (!LiveChosen()) return false;
  const bool running = IsRecorderRunning(fs_, system_.ProgramDirectory());
  // A cursor that cannot be read now keeps the links of the last reading.
  const auto links = ReadOpenLinks(fs_, system_.ProgramDirectory());
  if (!links) return false;
  // A recorder come or gone: the rows grow or stand still from now on.
  recorderRunning_ = running;
  const auto same = [](const LiveLink& a, const LiveLink& b) { return a.key == b.key && a.start == b.start; };
  const bool changed = !std::equal(links->begin(), links->end(), links_.begin(), links_.end(), same);
  // Only the counts moved: the rows are priced anew without reading the log.
  if (!changed) links_ = *links;
  return changed;
}

void LogSession::PriceOpen(DateTime now) { open_ = OpenRows(links_, table_, costs_, now, recorderRunning_); }
