/*
 * Runs one fuzzed old log through both of its readers and compares them: ReadOldLog gives the
 * records, ConvertOldLog writes events to a second file. The number of records the classifier
 * recognises in dialect 1 must equal the number of events written. An empty string means that
 * everything agreed.
 */
#include <string>

#include "app/core/StatusBar.h"
#include "ingest/driverlog/LineClassifier.h"
#include "ingest/driverlog/OldLogImport.h"
#include "store/EventFile.h"
#include "support/FuzzFeeds.h"
#include "support/MemoryFileSystem.h"
#include "types/EventCodes.h"

std::string FeedOldLog(std::string_view bytes) {
  MemoryFileSystem fs;
  fs.Put("/data/Tallex.log", std::string(bytes));
  StatusBar status;
  std::vector<OldLogRecord> records;
  if (!ReadOldLog(fs, "/data/Tallex.log", records, status)) return "an old log in memory could not be read";
  if (status.Value() < status.Min() || status.Value() > status.Max()) return "the progress left its range";
  if (!ConvertOldLog(fs, "/data/Tallex.log", "/data/TempLog.log", "r", "w", status))
    return "an old log in memory could not be converted";
  const std::string stored = fs.Contents("/data/TempLog.log");
  // Checked before the decoding loop, which takes a full record at each step and would otherwise
  // read past the end.
  if (stored.size() % kLogEventSize != 0) return "a torn record in the converted log";
  std::size_t expected = 0;
  // The comparison adds 1 for a recognised record and 0 for another.
  for (const auto& [when, text] : records) expected += ClassifyLine(text, 1) != EV_NONE;
  if (stored.size() != expected * kLogEventSize)
    return "the converted log does not hold one event per recognised record";
  for (std::size_t at = 0; at < stored.size(); at += kLogEventSize) {
    const auto event = DecodeLogEvent(reinterpret_cast<const unsigned char*>(stored.data() + at));
    if (!event) return "a converted event whose date-time is none";
    if (event->code <= 0 || event->code >= DIALECT2_OFFSET) return "a converted event of another dialect";
    if (event->value < 0) return "a converted value below zero";
  }
  return {};
}
