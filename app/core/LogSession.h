#pragma once
// The connections of the session log and what they cost: the table every page
// shows, rebuilt after each import from the chosen source, and the cost settings
// its rows are priced with. It knows no window: what it finds is given back for
// the window to tell.
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "costs/CostSettings.h"
#include "ingest/ConnectionSourceList.h"
#include "ingest/ImportResult.h"
#include "ingest/live/LiveConnections.h"
#include "platform/FileSystem.h"
#include "platform/RegionalFormats.h"
#include "platform/SettingsStore.h"
#include "platform/SystemInfo.h"
#include "settings/UnreadableSetting.h"
#include "store/IncrementalRebuild.h"
#include "store/SessionRecord.h"

struct LogSessionServices {
  FileSystem& fs;
  SystemInfo& system;
  SettingsStore& settings;
  const RegionalFormats& formats;
  const ConnectionSourceList& sources;
};

// Which connections a pricing gives costs to.
enum class Pricing { NewRows, All };

class LogSession {
 public:
  explicit LogSession(const LogSessionServices& services);

  // Reads the cost settings from the store; those that could not be read keep
  // their defaults and are given back.
  std::vector<UnreadableSetting> LoadCosts();
  const CostSettings& Costs() const { return costs_; }
  // Settings the user accepted: the next rebuild and pricing use them.
  void SetCosts(const CostSettings& costs) { costs_ = costs; }

  // Appends what the source the settings choose holds beyond the session log to it.
  ImportResult Import();
  // The source the last import read: Options may choose another at any time.
  const ConnectionSourceSettings& ImportedSource() const { return source_; }
  // What the last import could not read: the whole source, or some of its parts.
  FileError SourceError() const { return sourceError_; }
  const std::vector<std::string>& UnreadableParts() const { return unreadableParts_; }

  // Brings the table up to the session log, reading only its new part when it only
  // grew; false when the log could not be read to its end or a row not stored.
  bool Rebuild();
  // The durations of the rows the last rebuild made anew.
  void ComputeDurations();
  // Costs for the rows the last rebuild made anew, or for every row. Rows past a
  // failure keep older costs, so the next rebuild reads the whole log again.
  void Price(Pricing pricing);
  // The next rebuild reads the whole log again: the log was replaced.
  void Forget() { rebuild_.Forget(); }

  const SessionTable& Table() const { return table_; }

  // Whether the last import read the recorder's links (the source "NetworkManager (live)").
  bool LiveChosen() const;
  // The rows of the links still up, as PriceOpen made them (app/core/OpenLinks.h): never
  // part of Table(), never stored.
  const SessionTable& Open() const { return open_; }
  // Whether a recorder watched the links at the last reading (app/core/OpenLinks.h).
  bool RecorderRunning() const { return recorderRunning_; }
  // Reads the recorder's cursor alone; true when a link came up or went down since the
  // last reading, so that the log must be read again before the rows are shown.
  bool LinksChanged();
  // The open rows at now, priced with the current settings.
  void PriceOpen(DateTime now);

  // Deletes the session log between two imports; false when it is not deleted
  // (another copy holds it for good, or the file could not be removed).
  bool Clear();
  // Takes the connection of table row `row` out of every sum, or brings it back: one
  // record appended at the session log's end under the import's lock. Nothing for a
  // row that names no connection; else the error (None once stored).
  std::optional<FileError> MarkConnection(std::size_t row, bool exclude);

 private:
  FileSystem& fs_;
  SystemInfo& system_;
  SettingsStore& settings_;
  const RegionalFormats& formats_;
  const ConnectionSourceList& sources_;

  SessionTable table_{SessionRecord{}};
  IncrementalRebuild rebuild_;
  CostSettings costs_;
  CostSettings rebuiltWith_;  // the settings of the rows the last rebuild kept
  std::size_t newRows_ = 0;   // the first row the last rebuild made anew
  ConnectionSourceSettings source_;
  FileError sourceError_ = FileError::None;
  std::vector<std::string> unreadableParts_;
  std::vector<LiveLink> links_;  // the recorder's links up, as last read
  SessionTable open_;
  bool recorderRunning_ = false;
};
