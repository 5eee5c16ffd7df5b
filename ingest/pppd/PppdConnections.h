#pragma once
// Turns pppd's messages, in log order, into the events the session log stores:
// per pppd process a connection from "Connect:" to "Connection terminated.",
// with the byte counts of its "Sent ... received ..." blocks added up. What is
// still open is kept as text between imports, beside the log's cursor.
//
// The session log rebuilds a connection from its events in file order and shows
// one open connection at most, the last one. So each connection is stored as one
// group (start, counts, end) once it is done, whatever the order the connections
// began in; one is shown open only while no other is open, and it is the last
// thing stored till it ends. A connection whose process is gone unheard (killed,
// crashed, power lost, a forged line) never holds the others back: it ends at its
// own last line once the machine starts again, another pppd takes its link, or a
// later connection of another link is done (unless that one's link number shows
// this one's link was still taken when it began).
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ingest/pppd/PppdMessage.h"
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

  // Appends the events of every complete connection, then the start of the one
  // open connection when no other is open.
  void TakeEvents(std::vector<LogEvent>& events);

  std::string Save() const;
  // Nothing when the text is not a saved state.
  static std::optional<PppdConnections> Load(std::string_view text);

  friend bool operator==(const PppdConnections&, const PppdConnections&) = default;

 private:
  // How a process's last connection ended, which tells what a later line of it means.
  enum class Ending : unsigned char {
    None,
    Terminated,  // "Connection terminated.": only a block that it still lacks can follow
    Statistics,  // its final block, with nothing after it yet
    Unheard      // the process went silent and was taken for gone
  };
  struct Connection {
    std::uint64_t id = 0;
    std::optional<DateTime> start{};     // none when "Connect:" lies before the log
    std::optional<DateTime> end{};       // "Connection terminated."
    std::optional<DateTime> earliest{};  // the earliest block's time less its "Connect time"
    std::int64_t sent = 0, received = 0;
    std::int64_t blocks = 0;
    std::int64_t connectTenths = -1;      // pppd's own length, the sum of its blocks' "Connect time"
    bool startStored = false;             // its start is in the session log
    bool heard = false;                   // its process spoke after "Connect:"
    bool continued = false;               // the rest of one stored before, from that one's end
    std::optional<DateTime> continues{};  // the start of the row it is the rest of, as stored
    // What its row in the session log holds while more of it amends that row: only what changed is stored again.
    std::optional<DateTime> rowEnd{};
    std::int64_t rowSent = -1, rowReceived = -1;
    std::string link{};
    friend bool operator==(const Connection&, const Connection&) = default;
  };
  struct Process {
    std::optional<Connection> current{};
    DateTime lastSeen;
    DateTime aliveAt;                 // its last line, or later when a later link number proved its link taken
    std::int64_t connectTenths = -1;  // the "Connect time" that the next block goes with
    std::optional<DateTime> lastBlockTime{};
    std::int64_t lastSent = 0, lastReceived = 0;
    bool blockTimed = false;            // the last block came with a "Connect time"
    std::optional<Connection> ended{};  // its last connection, as stored, while a later line may belong to it
    Ending ending = Ending::None;
    bool endedStored = false;  // false: dropped, a lone "Connect:"
    friend bool operator==(const Process&, const Process&) = default;
  };

  void AddCounts(Process& p, DateTime time, const PppdMessage& m);
  // Gives the process its last connection back when the line (of this kind) still belongs to it.
  void Resume(Process& p, PppdMessage::Kind kind);
  void Complete(Process& p, Ending ending = Ending::Terminated);
  void EndProcess(Process& p);
  void Emit(const Connection& c, std::vector<LogEvent>& events);
  static void StoreStart(const Connection& c, std::vector<LogEvent>& events);
  // Ends the open connections whose process a later connection of another link shows gone.
  void EndTheGone();
  // Keeps at most a bounded number of processes, ending the longest silent ones.
  void Bound();
  // Drops the processes that are done and were last heard long before the latest line.
  void Forget();

  std::map<std::int64_t, Process> processes_;
  std::vector<Connection> complete_;
  // The connection whose start is the last thing in the session log, not yet ended there.
  std::optional<std::uint64_t> shownOpen_;
  // The connection whose events are the last in the session log: an end or counts stored next still amend it.
  std::optional<Connection> lastRow_;
  std::uint64_t nextId_ = 1;
  std::optional<DateTime> latest_;
  DateTime forgotten_;  // when Forget last ran
};
