// The command-line face of the engine: import the driver's log and print what
// the program would show, for scripts and tests.
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "ReportCommands.h"
#include "StdinCopy.h"
#include "ingest/pppd/PppdJournalSource.h"
#include "platform/IniSettingsStore.h"
#include "platform/linux/LinuxSystemInfo.h"
#include "platform/linux/PosixFileSystem.h"
#include "platform/linux/PosixSystemLogFiles.h"
#include "platform/linux/RegFileRegistry.h"
#include "platform/linux/SdSystemJournal.h"
#include "platform/linux/SettingsPath.h"
#include "platform/linux/SystemClock.h"
#include "platform/qt/QtRegionalFormats.h"
#include "sources/ConnectionSources.h"

namespace {

constexpr const char* kUsage =
    "usage: dialtally-report [--data DIR] [--settings FILE] import|convert-old-log|sessions|monthly|stats|forecast"
    " [--from YYYY-MM-DD] [--to YYYY-MM-DD | --to-end] [--today YYYY-MM-DD] [--spreadsheet]\n"
    "       dialtally-report [--data DIR] import --pppd-log FILE... | --pppd-journal [--journal-dir DIR]\n"
    "       dialtally-report [--data DIR] [--settings FILE] import --source KEY [--journal-dir DIR]\n"
    "       dialtally-report --help\n";

// Returns the exit status as well as printing, so that main can leave with "return Usage()" from
// any point of its checks.
int Usage() {
  std::cerr << kUsage;
  return 2;
}

// An error in how the command was asked for, said before the usage.
int Usage(const std::string& why) {
  std::cerr << "dialtally-report: " << why << "\n";
  return Usage();
}

// A period's date, or nothing after saying why.
std::optional<DateTime> PeriodDate(const std::string& option, const std::string& text) {
  const auto date = ParseIsoDate(text);
  if (!date) std::cerr << "dialtally-report: " << option << " \"" << text << "\" is no date of the form YYYY-MM-DD\n";
  return date;
}

// How much of standard input is copied at most; DIALTALLY_STDIN_LIMIT (bytes) sets
// another bound.
std::uint64_t StdinLimit() {
  const char* text = std::getenv("DIALTALLY_STDIN_LIMIT");
  if (!text || !*text) return StdinCopy::kDefaultLimit;
  char* end = nullptr;
  // A number followed by anything else counts as unset: "4096" gives 4096 bytes, while "4k" stops
  // at the k and gives the default.
  const unsigned long long limit = std::strtoull(text, &end, 10);
  return *end == '\0' ? limit : StdinCopy::kDefaultLimit;
}

// No source or file named on the command line: the settings choose.
bool ImportFromSettings(const ImportOptions& import) { return import.source.empty() && import.files.empty(); }

// Besides finding the command, this ends the list of file names after --pppd-log, so a new command
// must be added here as well as to the dispatch at the end of main.
bool IsCommand(const std::string& arg) {
  return arg == "import" || arg == "convert-old-log" || arg == "sessions" || arg == "monthly" || arg == "stats" ||
         arg == "forecast";
}

}  // namespace

int main(int argc, char** argv) {
  // Past a file size limit a write must fail as on a full disk, which the import
  // survives, instead of ending the program half-way.
  std::signal(SIGXFSZ, SIG_IGN);
  std::vector<std::string> args(argv + 1, argv + argc);
  std::string dataDir;
  std::string settingsFile;
  std::string command;
  StatsOptions stats;
  bool periodGiven = false;
  ImportOptions import;
  std::string journalDir;
  std::optional<DateTime> today;
  bool spreadsheet = false;
  // Help is recognised only as the sole argument. Next to other arguments it matches no branch of
  // the loop below and ends as a wrong command line with status 2.
  if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) {
    std::cout << kUsage
              << "Imports the dial-up driver's log or pppd's messages and prints connections, months, statistics and "
                 "the billing period's forecast as CSV.\n"
                 "--spreadsheet prints sessions and monthly in the form a spreadsheet of the locale opens: ';' between "
                 "the fields and the decimal comma where the locale writes numbers with a comma.\n"
                 "pppd's journal entries count only when the journal says pppd wrote them; log files carry no such "
                 "proof, so name only files that root and the syslog daemon write.\n"
                 "Exit status: 0 done, 1 failed, 2 wrong command line, 3 imported what could be read while files of "
                 "pppd's log could not be (each is named on stderr).\n";
    // Flushing before the test makes a failed write, such as to a full disk, show in the exit
    // status.
    return std::cout.flush() ? 0 : 1;
  }
  // An option's branch also tests that its value is still unset and that a needed argument
  // follows. A repeated option, or one that ends the line without its value, therefore falls
  // through to the last branch and prints the usage.
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--data" && i + 1 < args.size() && dataDir.empty()) {
      dataDir = args[++i];
    } else if (args[i] == "--settings" && i + 1 < args.size() && settingsFile.empty()) {
      settingsFile = args[++i];
    } else if (args[i] == "--from" && i + 1 < args.size() && !stats.from) {
      // The assignment stores the date and tests it at once. PeriodDate has already said what is
      // wrong with the text, so the plain usage follows.
      if (!(stats.from = PeriodDate("--from", args[++i]))) return Usage();
      periodGiven = true;
    } else if (args[i] == "--to" && i + 1 < args.size() && !stats.to && !stats.toEnd) {
      if (!(stats.to = PeriodDate("--to", args[++i]))) return Usage();
      periodGiven = true;
    } else if (args[i] == "--to-end" && !stats.to && !stats.toEnd) {
      // --to and --to-end exclude each other in either order, since both branches test both
      // fields.
      stats.toEnd = true;
      periodGiven = true;
    } else if (args[i] == "--pppd-log" && ImportFromSettings(import)) {
      // File names run up to the next option or command, and a lone "-" counts as a name.
      // "--pppd-log messages.1 messages import" takes two files and leaves import as the command;
      // a file that is itself called import has to be given as ./import.
      while (i + 1 < args.size() && (args[i + 1] == "-" || !args[i + 1].starts_with("-")) && !IsCommand(args[i + 1]))
        import.files.push_back(args[++i]);
      if (import.files.empty()) return Usage();
    } else if (args[i] == "--pppd-journal" && ImportFromSettings(import)) {
      import.source = kPppdJournalSourceKey;
    } else if (args[i] == "--source" && i + 1 < args.size() && !args[i + 1].empty() && ImportFromSettings(import)) {
      import.source = args[++i];
    } else if (args[i] == "--journal-dir" && i + 1 < args.size() && journalDir.empty()) {
      journalDir = args[++i];
    } else if (args[i] == "--today" && i + 1 < args.size() && !today) {
      if (!(today = ParseIsoDate(args[++i]))) return Usage();
    } else if (args[i] == "--spreadsheet" && !spreadsheet) {
      spreadsheet = true;
    } else if (command.empty() && IsCommand(args[i])) {
      command = args[i];
    } else {
      return Usage();
    }
  }
  // The checks from here on wait for the whole line to be read, because options may come before or
  // after the command they belong to.
  if (command.empty()) return Usage();
  // A period belongs to stats and sessions, and its end needs its start.
  if (periodGiven && command != "stats" && command != "sessions")
    return Usage("a period belongs to stats and sessions");
  // A lone --to or --to-end is refused here, while --from without an end passes.
  if (periodGiven && !stats.from) return Usage("the period needs its first day: --from YYYY-MM-DD");
  // Only an end earlier than the start is refused; the same day for both is a valid period.
  if (stats.from && stats.to && stats.to->seconds < stats.from->seconds)
    return Usage("the period ends (--to " + FormatIsoDate(*stats.to) + ") before it begins (--from " +
                 FormatIsoDate(*stats.from) + ")");
  // Whatever chooses where to read makes sense for import alone, so with another command it is an
  // error rather than silently ignored.
  if ((!ImportFromSettings(import) || !journalDir.empty()) && command != "import") return Usage();
  if (today && command != "forecast") return Usage();
  if (spreadsheet && command != "sessions" && command != "monthly")
    return Usage("--spreadsheet belongs to sessions and monthly");

  PosixFileSystem fs;
  // The default must be filled in before the registry and the system information are built, since
  // both take the folder from dataDir.
  if (dataDir.empty()) dataDir = DefaultDataDirectory();
  RegFileRegistry registry(fs, JoinPath(dataDir, "system.reg"));
  LinuxSystemInfo system(fs, registry, dataDir);
  PosixSystemLogFiles logs;
  // journalDir is still empty when --journal-dir was not given.
  SdSystemJournal journal(journalDir);
  const ConnectionSourceList sources = MakeConnectionSources({fs, system, &logs, &journal});
  // Said before anything is made on disk.
  if (!import.source.empty() && !sources.FindExactly(import.source))
    return Usage("no source \"" + import.source + "\"; the sources are " + sources.KeyList());
  fs.CreateDirectories(dataDir);
  IniSettingsStore settings(fs, settingsFile.empty() ? DefaultSettingsPath() : settingsFile);
  const QtRegionalFormats formats;  // the system's locale, as the program uses
  const CsvStyle style = spreadsheet ? SpreadsheetCsv(formats.DecimalSeparator()) : kPlainCsv;
  // The context holds references and a pointer to the locals above, so they must all stay alive
  // until the command has returned.
  ReportContext ctx{fs, system, settings, formats, std::cout, std::cerr, sources, &logs};
  // Declared outside the loop because the copy's descriptor must stay open until RunImport has
  // read it; a copy that ended with the loop would leave a path that no longer opens.
  std::optional<StdinCopy> stdinCopy;
  for (std::string& file : import.files)
    if (file == "-") {
      // Standard input can be read only once, so a second "-" reuses the first copy and gets the
      // same path.
      if (!stdinCopy) stdinCopy.emplace(0, StdinLimit());
      if (stdinCopy->Path().empty()) {
        std::cerr << "dialtally-report: " << stdinCopy->Error() << "\n";
        return 1;
      }
      // From here on the import sees an ordinary path in the place where "-" stood, which keeps
      // the order of the files.
      file = stdinCopy->Path();
    }
  // IsCommand has limited the command to six names, so the final else below can only be stats.
  int status = 0;
  if (command == "import") status = RunImport(ctx, import, std::cerr);
  else if (command == "convert-old-log") status = RunConvertOldLog(ctx);
  else if (command == "sessions") status = RunSessions(ctx, stats, style);
  else if (command == "monthly") status = RunMonthly(ctx, style);
  // --today means its end, so that the day's connections count.
  else if (command == "forecast")
    status = RunForecast(ctx, today ? DateTime{today->seconds + kSecondsPerDay - 1} : SystemClock().Now());
  else status = RunStats(ctx, stats);
  std::cout.flush();
  // Output that could not be written overrides the command's own status, even the one for a partly
  // read log.
  return std::cout ? status : 1;
}
