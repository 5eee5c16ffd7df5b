#pragma once
// Turns pppd's messages, in log order, into the events the session log stores:
// per pppd process a connection from "Connect:" to "Connection terminated.",
// with the byte counts of its "Sent ... received ..." blocks added up. What is
// still open is kept as text between imports, beside the log's cursor.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ingest/PppdMessage.h"
#include "types/LogEvent.h"

struct PppdLine {
  DateTime time;
  std::int64_t pid = 0;
  std::string_view message;  // after "pppd[pid]: "
};

class PppdConnections {
 public:
  void Add(const PppdLine& line);
  // The machine started again: every process before it is gone, so each open connection ends at its own last known
  // line.
  void MachineStarted(DateTime time);

  // Appends the events of every complete connection, then the start of the
  // earliest open one when none is shown open yet. The session log shows one
  // open connection at a time, so connections that end while another is shown
  // open wait behind it.
  void TakeEvents(std::vector<LogEvent>& events);

  std::string Save() const;
  // Nothing when the text is not a saved state.
  static std::optional<PppdConnections> Load(std::string_view text);

  friend bool operator==(const PppdConnections&, const PppdConnections&) = default;

 private:
  struct Connection {
    std::uint64_t id = 0;
    std::optional<DateTime> start{};     // none when "Connect:" lies before the log
    std::optional<DateTime> end{};       // "Connection terminated."
    std::optional<DateTime> earliest{};  // the earliest block's time less its "Connect time"
    std::int64_t sent = 0, received = 0;
    std::int64_t blocks = 0;
    bool startStored = false;  // its start is in the session log, shown open
    std::string link{};
    friend bool operator==(const Connection&, const Connection&) = default;
  };
  struct Process {
    std::optional<Connection> current{};
    DateTime lastSeen;
    std::int64_t connectTenths = -1;  // the "Connect time" that the next block goes with
    std::optional<DateTime> lastBlockTime{};
    std::int64_t lastSent = 0, lastReceived = 0;
    std::optional<std::uint64_t> lastCompleted{};  // where a block after the end belongs
    friend bool operator==(const Process&, const Process&) = default;
  };

  void AddCounts(Process& p, DateTime time, const PppdMessage& m);
  void Complete(Process& p);
  void EndProcess(Process& p);
  void Emit(const Connection& c, std::vector<LogEvent>& events);
  // Drops the processes that are done and were last heard long before the latest line.
  void Forget();

  std::map<std::int64_t, Process> processes_;
  std::vector<Connection> complete_;
  std::optional<std::uint64_t> shownOpen_;
  // The connection whose events are the last in the session log, while it has no counts.
  std::optional<std::uint64_t> lastEmitted_;
  std::vector<LogEvent> late_;  // counts that follow it, till the next TakeEvents
  std::uint64_t nextId_ = 1;
  std::optional<DateTime> latest_;
  DateTime forgotten_;  // when Forget last ran
};
