// ppplog-sim: appends a simulated Windows 95/98 dial-up driver log to a file, or
// writes a simulated pppd log in a Linux system log's format.

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <optional>
#include <string>
#include <string_view>

#include "CivilDate.h"
#include "LockedAppend.h"
#include "PppdSim.h"
#include "SimLog.h"

namespace {

constexpr std::uint64_t kMaxConnections = 10'000'000;
// A session has at least 22 lines, so this limit plans at most about 9.1 million sessions.
constexpr std::uint64_t kMaxLines = 200'000'000;  // keeps the in-memory plan small

// Exit status 2 marks a bad command line, while 1 is used for failures during writing. As it does
// not return, code after a check may dereference the options that were checked.
[[noreturn]] void Usage() {
  std::fputs(
      "usage: ppplog-sim --out FILE --dialect 1|2 --connections N --from YYYY-MM-DD"
      " --to YYYY-MM-DD [--seed S] [--lines L]\n"
      "       ppplog-sim --out FILE --format syslog|iso|openwrt|journal-export --connections N"
      " --from YYYY-MM-DD --to YYYY-MM-DD [--seed S] [--noise N] [--rotations R]\n",
      stderr);
  std::exit(2);
}

// Accepts plain decimal digits only. "12x" fails because parsing stops before the end, and a value
// above 64 bits fails through ec.
std::optional<std::uint64_t> ParseCount(std::string_view s) {
  if (s.empty() || s.front() < '0' || s.front() > '9') return std::nullopt;
  std::uint64_t v = 0;
  const auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (ec != std::errc{} || ptr != s.data() + s.size()) return std::nullopt;
  return v;
}

// An empty field means the option was not given, which is how repeats are detected and defaults
// applied later.
struct Options {
  std::optional<std::string> out;
  std::optional<int> dialect;
  std::optional<std::uint64_t> connections;
  std::optional<std::uint64_t> lines;
  std::optional<pppsim::CivilDate> from;
  std::optional<pppsim::CivilDate> to;
  std::optional<std::uint64_t> seed;
  std::optional<pppsim::PppdFormat> format;
  std::optional<std::uint64_t> noise;
  std::optional<std::uint64_t> rotations;
};

std::optional<pppsim::PppdFormat> ParseFormat(std::string_view s) {
  if (s == "syslog") return pppsim::PppdFormat::Syslog;
  if (s == "iso") return pppsim::PppdFormat::Iso;
  if (s == "openwrt") return pppsim::PppdFormat::OpenWrt;
  if (s == "journal-export") return pppsim::PppdFormat::JournalExport;
  return std::nullopt;
}

// A repeated option and a value that failed to parse both arrive here and end in the usage text,
// so parsers need only return nullopt.
template <typename T>
void SetOnce(std::optional<T>& slot, std::optional<T> value) {
  if (slot || !value) Usage();
  slot = std::move(value);
}

// Options come as name and value pairs. Combinations are checked after the loop, so the order of
// options does not matter.
Options ParseArgs(int argc, char** argv) {
  Options o;
  for (int i = 1; i < argc; i += 2) {
    const std::string_view name = argv[i];
    // A trailing name without a value would otherwise read past the arguments.
    if (i + 1 >= argc) Usage();
    const std::string_view value = argv[i + 1];
    if (name == "--out") {
      SetOnce(o.out, value.empty() ? std::nullopt : std::optional<std::string>(value));
    } else if (name == "--dialect") {
      SetOnce(o.dialect, value == "1" ? std::optional<int>(1) : value == "2" ? std::optional<int>(2) : std::nullopt);
    } else if (name == "--connections") {
      SetOnce(o.connections, ParseCount(value));
    } else if (name == "--lines") {
      SetOnce(o.lines, ParseCount(value));
    } else if (name == "--from") {
      SetOnce(o.from, pppsim::ParseIsoDate(value));
    } else if (name == "--to") {
      SetOnce(o.to, pppsim::ParseIsoDate(value));
    } else if (name == "--seed") {
      SetOnce(o.seed, ParseCount(value));
    } else if (name == "--format") {
      SetOnce(o.format, ParseFormat(value));
    } else if (name == "--noise") {
      SetOnce(o.noise, ParseCount(value));
    } else if (name == "--rotations") {
      SetOnce(o.rotations, ParseCount(value));
    } else {
      Usage();
    }
  }
  if (o.format) {
    // A pppd log: no dialect, counted in connections.
    if (!o.out || o.dialect || o.lines || !o.from || !o.to || !o.connections) Usage();
    // These bounds also let RunPppd narrow noise and rotations to unsigned without loss.
    if (*o.connections > kMaxConnections || o.noise.value_or(0) > 1000 || o.rotations.value_or(0) > 50) Usage();
    return o;
  }
  // Noise and rotations apply only to pppd logs, so they are refused rather than ignored.
  if (o.noise || o.rotations) Usage();
  if (!o.out || !o.dialect || !o.from || !o.to || (!o.connections && !o.lines)) Usage();
  // An explicit 0 is refused because SimSettings reads 0 as unlimited. If both limits are given,
  // the one reached first ends the plan.
  if (o.connections && (*o.connections == 0 || *o.connections > kMaxConnections)) Usage();
  if (o.lines && (*o.lines == 0 || *o.lines > kMaxLines)) Usage();
  return o;
}

// Relies on ParseArgs having required format, out, connections and both dates; only seed, noise
// and rotations have defaults.
int RunPppd(const Options& o) {
  pppsim::PppdSettings settings;
  settings.format = *o.format;
  settings.out = *o.out;
  settings.connections = *o.connections;
  settings.firstDay = pppsim::DaysFromCivil(*o.from);
  settings.lastDay = pppsim::DaysFromCivil(*o.to);
  settings.seed = o.seed.value_or(1);
  settings.noise = static_cast<unsigned>(o.noise.value_or(3));
  settings.rotations = static_cast<unsigned>(o.rotations.value_or(0));
  // The order of the dates is checked here because it is easiest to compare as day numbers.
  if (settings.lastDay < settings.firstDay) Usage();
  try {
    pppsim::GeneratePppdLog(settings);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "ppplog-sim: %s\n", e.what());
    return 1;
  }
  return 0;
}

}  // namespace

// A given format selects the pppd generator; otherwise ParseArgs has ensured a dialect, both dates
// and at least one limit.
int main(int argc, char** argv) {
  const Options o = ParseArgs(argc, argv);
  if (o.format) return RunPppd(o);

  pppsim::SimSettings settings;
  settings.dialect = *o.dialect == 2 ? pppsim::Dialect::Win98 : pppsim::Dialect::Win95;
  // A limit left out becomes 0, unlimited, and the other one then ends the plan.
  settings.maxConnections = o.connections.value_or(0);
  settings.maxLines = o.lines.value_or(0);
  settings.firstDay = pppsim::DaysFromCivil(*o.from);
  settings.lastDay = pppsim::DaysFromCivil(*o.to);
  settings.seed = o.seed.value_or(1);
  if (settings.lastDay < settings.firstDay) Usage();

  try {
    // Opened inside the try block, so exceptions from opening, writing and Finish all end in the
    // same message and status 1.
    pppsim::LockedAppend file(*o.out);
    const pppsim::SimResult result = pppsim::GenerateLog(settings, file);
    file.Finish();
    // Shortened durations are only a note on stderr; the log is complete and the exit status stays
    // 0.
    if (result.compressed)
      std::fprintf(stderr,
                   "ppplog-sim: note: date range too short for %llu connections;"
                   " durations were shortened to fit\n",
                   static_cast<unsigned long long>(result.connections));
  } catch (const std::exception& e) {
    std::fprintf(stderr, "ppplog-sim: %s\n", e.what());
    return 1;
  }
  return 0;
}
