#pragma once
// A journal held in memory: its entries, read on after the one whose cursor is given.
#include <string>
#include <vector>

#include "platform/SystemJournal.h"

class MemoryJournal final : public SystemJournal {
 public:
  std::vector<JournalEntry> entries;
  bool ReadPppd(const std::string& cursor, const std::function<void(const JournalEntry&)>& sink,
                FileError& error) override {
    error = FileError::None;
    bool after = cursor.empty();
    for (const JournalEntry& e : entries) {
      if (after) sink(e);
      after |= e.cursor == cursor;
    }
    return true;
  }
};
