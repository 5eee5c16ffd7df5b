#pragma once
// A small record, written atomically beside the session log, that says how far an
// import got, so that a killed import is finished or undone by the next one and no
// line is stored twice or lost. It also carries the cursor of the system-log source
// (how far pppd's log was read), so that the cursor moves in the same atomic write
// that commits the events it covers.
#include <cstdint>
#include <optional>
#include <string>

#include "platform/FileSystem.h"

struct ImportJournal {
  enum class State { Pending, Committed, Idle };
  State state = State::Pending;
  // Pending: the session log's length before the import, to cut it back to.
  // Committed: its length after the import. Idle: nothing is under way.
  std::uint64_t length = 0;
  // How far the system log was read; empty when it never was. A pending journal
  // holds the cursor from before the import.
  std::string cursor{};

  static std::string Serialize(const ImportJournal& journal);
  // Nothing when the text is not a journal.
  static std::optional<ImportJournal> Parse(const std::string& text);
};

inline constexpr const char* kImportJournalName = "SesLog.jnl";
inline constexpr const char* kImportLockName = "SesLog.lck";
// The Windows dial-up driver's log, in the Windows folder.
inline constexpr const char* kDriverLogName = "ppplog.txt";
// The driver's log is renamed to this while it is imported, so that new lines the
// driver writes meanwhile go to a new file and are never deleted unread.
inline constexpr const char* kPendingDriverLogSuffix = ".import";
