#pragma once
// What a driver-log line means. Second-dialect codes are the first-dialect
// code plus DIALECT2_OFFSET; the low byte tells which value the line carries.
#include <cstdint>

enum EventCode : std::int16_t {
  EV_NONE = 0,
  EV_LOG_OPENED = 1,
  EV_LOG_CLOSED = 2,
  EV_DRIVER_SHUTDOWN = 5,
  EV_IPCP_UP = 11,
  EV_IPCP_DOWN = 12,
  EV_IPCP_STARTED = 13,
  EV_LCP_UP = 21,
  EV_LCP_DOWN = 22,
  // The user took a connection out of every sum, or brought it back. The time is that
  // of the connection's start event, the value its ordinal among the connections of
  // exactly that start (0 for the first), which tells a doubled connection from its
  // twin. No driver line has these codes; a rebuild that does not know them passes
  // them over (store/ExcludedConnections.h).
  EV_CONNECTION_EXCLUDED = 31,
  EV_CONNECTION_INCLUDED = 32,
  // Right after a start: this connection is the rest of the stored one that began at
  // this record's time, taken for gone when its process fell silent, and the rebuild
  // joins the two (store/ContinuedConnections.h). No driver line has this code.
  EV_CONNECTION_CONTINUED = 33,
  EV_BYTES_RECEIVED = 101,
  EV_BYTES_TRANSMITTED = 102,
  EV_FRAMES_RECEIVED = 103,
  EV_FRAMES_TRANSMITTED = 104,
  // The bits from 31 up of a byte count too large for one value, just before
  // its bytes event (see types/ByteCount.h). No driver line has these codes.
  EV_BYTES_RECEIVED_HIGH = 111,
  EV_BYTES_TRANSMITTED_HIGH = 112,
  EV_CRC_ERRORS = 121,
  EV_TIMEOUT_ERRORS = 122,
  EV_ALIGNMENT_ERRORS = 123,
  EV_OVERRUN_ERRORS = 124,
  EV_FRAMING_ERRORS = 125,
  EV_BUFFER_OVERRUN_ERRORS = 126,
  EV_INCOMPLETE_PACKETS = 127,
  EV_IP_ACCEPTED = 201,
  EV_IP_CHANGING = 202,
  EV_IP_ADDRESS = 203,
};

inline constexpr int DIALECT2_OFFSET = 256;

enum ValueClass { VALUE_NONE = 0, VALUE_DECIMAL = 1, VALUE_HEX = 2 };

// 0 no value, 1 a decimal counter, 2 a hexadecimal address.
constexpr int GetValueClass(int code) {
  const int low = code & 255;
  return low >= 200 ? VALUE_HEX : low >= 100 ? VALUE_DECIMAL : VALUE_NONE;
}
