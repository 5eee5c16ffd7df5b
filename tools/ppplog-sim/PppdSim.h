#pragma once
// A simulated pppd log as Linux systems keep it: two links, failed dials, pppd
// versions that print the counts before or after "Connection terminated.", other
// programs' lines between, in a syslog format or the journal's export format.

#include <cstdint>
#include <string>

namespace pppsim {

enum class PppdFormat { Syslog, Iso, OpenWrt, JournalExport };

struct PppdSettings {
  PppdFormat format = PppdFormat::Syslog;
  std::string out;
  std::uint64_t connections = 0;
  std::int64_t firstDay = 0, lastDay = 0;  // days since 1970-01-01, local time
  std::uint64_t seed = 1;
  unsigned noise = 3;      // other programs' lines per pppd line
  unsigned rotations = 0;  // older parts in out.1, out.2.gz, ...
};

// Writes the log (and its rotated copies). Throws std::runtime_error when a file
// cannot be written.
void GeneratePppdLog(const PppdSettings& settings);

}  // namespace pppsim
