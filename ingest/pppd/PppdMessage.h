#pragma once
// What one of pppd's own messages says about a connection. The texts are those
// pppd 2.3, 2.4 and 2.5 write; everything else it says plays no part.
#include <cstdint>
#include <string_view>

struct PppdMessage {
  enum class Kind {
    Other,
    Connect,      // "Connect: ppp0 <--> /dev/ttyUSB3"
    Terminated,   // "Connection terminated."
    ConnectTime,  // "Connect time 38.7 minutes."
    Counts,       // "Sent 123456 bytes, received 7890123 bytes."
    ProcessEnd,   // "Exit.": the process says nothing more
    ProcessStart  // "pppd 2.4.9 started by root, uid 0": a new process under this id
  };
  Kind kind = Kind::Other;
  std::string_view link;                // Connect: the interface, "ppp0"
  std::int64_t tenthsMinute = 0;        // ConnectTime
  std::int64_t sent = 0, received = 0;  // Counts; a count beyond 63 bits is held at the largest
};

// A count beyond 64 bits, a number cut off or any other damage gives Other.
PppdMessage ParsePppdMessage(std::string_view text);
