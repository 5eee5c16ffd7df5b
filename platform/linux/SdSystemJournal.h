#pragma once
#include <string>
#include <vector>

#include "platform/SystemJournal.h"

// The systemd journal through sd-journal: the local machine's, or the journal
// files of a folder (for tests and for journals copied from another machine).
class SdSystemJournal final : public SystemJournal {
 public:
  SdSystemJournal() = default;
  explicit SdSystemJournal(std::string directory) : directory_(std::move(directory)) {}

  bool ReadPppd(const std::string& cursor, const std::function<void(const JournalEntry&)>& sink,
                FileError& error) override;

  // True when a system journal file exists that this user may not read: the user
  // sees only their own entries and not pppd's.
  static bool SystemJournalDenied();

 private:
  std::string directory_;
};
