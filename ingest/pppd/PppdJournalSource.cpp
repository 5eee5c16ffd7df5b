/*
 * Looks for a pppd entry in the journal and passes imports on to ImportPppdJournal, doing neither
 * without a journal.
 */
#include "ingest/pppd/PppdJournalSource.h"

#include "ingest/pppd/PppdJournalImport.h"

std::optional<FoundSource> PppdJournalSource::Find() {
  if (!search_ || !journal_) return std::nullopt;
  bool found = false;
  FileError error = FileError::None;
  // When ReadPppd returns false nothing is found, even if entries had already arrived.
  if (!journal_->ReadPppd(
          "", [&found](const JournalEntry&) { found = true; }, error) ||
      !found)
    return std::nullopt;
  return FoundSource{"", Tr("Sources", kJournalChosenText)};
}

ImportResult PppdJournalSource::Import(const ConnectionSourceSettings&) {
  if (!journal_) return {false, 0};
  return ImportPppdJournal(fs_, system_, *journal_);
}
