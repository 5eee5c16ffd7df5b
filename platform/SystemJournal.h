#pragma once
// pppd's entries in the system journal, read on after a cursor.
#include <cstdint>
#include <functional>
#include <string>

#include "platform/FileSystem.h"
#include "types/DateTime.h"

struct JournalEntry {
  DateTime time;  // the entry's realtime stamp in local time
  std::int64_t pid = 0;
  std::string message;
  std::string cursor;  // the journal's own cursor of this entry
  std::string bootId;  // _BOOT_ID: a new one means the machine started again
};

class SystemJournal {
 public:
  virtual ~SystemJournal() = default;
  // Hands every entry of pppd after the one at cursor (from the first when cursor
  // is empty or no longer in the journal) to sink, in order. Only entries whose
  // trusted fields (set by the journal, not by the sender) say pppd wrote them
  // count: any user can send lines tagged "pppd". False when the journal
  // cannot be read; error tells why (AccessDenied: the user may not read it).
  virtual bool ReadPppd(const std::string& cursor, const std::function<void(const JournalEntry&)>& sink,
                        FileError& error) = 0;
};
