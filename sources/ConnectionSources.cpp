/*
 * Builds the list of connection sources, giving each its own selection of the services and handing
 * its ownership to the list, in a fixed order that starts with the driver's log.
 */
#include "sources/ConnectionSources.h"

#include "ingest/driverlog/DriverLogSource.h"
#include "ingest/live/LiveSource.h"
#include "ingest/pppd/PppdJournalSource.h"
#include "ingest/pppd/PppdLogFilesSource.h"

ConnectionSourceList MakeConnectionSources(const SourceServices& s) {
  ConnectionSourceList sources;
  sources.Add(std::make_unique<DriverLogSource>(s.fs, s.system));
  sources.Add(std::make_unique<PppdJournalSource>(s.fs, s.system, s.journal, s.searchJournal));
  sources.Add(std::make_unique<PppdLogFilesSource>(s.fs, s.system, s.logFiles, s.pppdLogCandidates));
  sources.Add(std::make_unique<LiveSource>(s.fs, s.system, s.networkManagerRunning));
  return sources;
}
