#pragma once
// pppd's entries in the systemd journal as a source of connections, stored as
// "journal".
#include "ingest/ConnectionSource.h"
#include "ingest/pppd/PppdSourceTexts.h"
#include "platform/FileSystem.h"
#include "platform/SystemInfo.h"
#include "platform/SystemJournal.h"

inline constexpr const char* kPppdJournalSourceKey = "journal";

class PppdJournalSource final : public ConnectionSource {
 public:
  // Without a journal (nullptr) nothing is read. search: the first start looks in it.
  PppdJournalSource(FileSystem& fs, SystemInfo& system, SystemJournal* journal, bool search)
      : fs_(fs), system_(system), journal_(journal), search_(search) {}

  const char* Key() const override { return kPppdJournalSourceKey; }
  const char* Name() const override { return TR_NOOP("Sources", "System journal (pppd)"); }
  const char* Id() const override { return "Journal"; }
  const char* WhyNoLoggingSwitch() const override { return kLoggingNotForPppd; }
  // Found when the journal holds an entry of pppd.
  std::optional<FoundSource> Find() override;
  ImportResult Import(const ConnectionSourceSettings& settings) override;

 private:
  FileSystem& fs_;
  SystemInfo& system_;
  SystemJournal* journal_;
  bool search_;
};
