/*
 * Sends an import to the routine for the chosen source, once the optional reader it needs is known
 * to be there.
 */
#include "sources/ImportFromSource.h"

#include "ingest/driverlog/DriverLogImport.h"
#include "ingest/pppd/PppdJournalImport.h"
#include "ingest/pppd/PppdLogImport.h"

ImportResult ImportFromSource(FileSystem& fs, SystemInfo& system, SystemLogFiles* logFiles, SystemJournal* journal,
                              const ConnectionSourceSettings& source) {
  switch (source.source) {
    case ConnectionSource::SystemJournal:
      if (!journal) return {false, 0};
      return ImportPppdJournal(fs, system, *journal);
    case ConnectionSource::PppdLogFiles: {
      if (!logFiles) return {false, 0};
      // The named log and its rotated copies are imported together, in one call.
      auto files = RotatedLogFiles(fs, *logFiles, source.logFile);
      if (files.empty()) files.push_back(source.logFile);  // reported as missing
      return ImportPppdLogFiles(fs, system, *logFiles, files);
    }
    // Any other value means the driver's log, which needs neither optional reader.
    default: return ImportDriverLog(fs, system);
  }
}
