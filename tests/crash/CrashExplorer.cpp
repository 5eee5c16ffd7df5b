/*
 * Records a workflow once on files in memory, then judges the disk states a cut could leave by
 * what a new start makes of them. The constructor prepares all that the checks compare with: the
 * files before the workflow, the allowed contents of the replaced files, and the outcomes of a
 * start with the workflow not run and fully run. Explore and CheckAll take states from states_ and
 * hand each to Check, which loads it into fresh files, calls NextStart and compares the result
 * with those two outcomes.
 */
#include "crash/CrashExplorer.h"

#include <algorithm>
#include <set>

#include "adapter/DialUpAdapter.h"
#include "ingest/ImportJournal.h"
#include "ingest/driverlog/OldLogImport.h"
#include "store/EventFile.h"

namespace {

FileState Files(const MemoryFileSystem& files) {
  FileState state;
  for (const auto& [path, file] : files.files) state[path] = file->contents;
  return state;
}

// Only puts files and removes none, so the target has to be empty to match the state exactly.
void Load(MemoryFileSystem& files, const FileState& state) {
  for (const auto& [path, contents] : state) files.Put(path, contents);
}

std::string Describe(const FileState& state) {
  std::string text;
  for (const auto& [path, contents] : state) text += "\n  " + path + " (" + std::to_string(contents.size()) + " bytes)";
  return text;
}

// The files' names, sizes and a hash of their bytes, so that the states run are
// known without keeping them.
std::pair<std::size_t, std::size_t> Fingerprint(const FileState& state) {
  // Each step multiplies before mixing in the next value, so a file's name and contents do not
  // simply cancel out when swapped. The sizes make a second number, and two states count as the
  // same only if both numbers agree.
  std::size_t hash = 0, sizes = 0;
  for (const auto& [path, contents] : state) {
    hash = (hash * 1000003) ^ std::hash<std::string>{}(path);
    hash = (hash * 1000003) ^ std::hash<std::string>{}(contents);
    sizes = sizes * 1000003 + contents.size();
  }
  return {hash, sizes};
}

const std::string kSessionLog = JoinPath(kCrashDataDir, kSessionLogName);
const std::string kOldLog = JoinPath(kCrashDataDir, kOldLogName);

}  // namespace

CrashExplorer::CrashExplorer(CrashWorkflow workflow) : workflow_(std::move(workflow)) {
  MemoryFileSystem files;
  workflow_.setUp(files);
  initial_ = Files(files);
  std::string problem;
  {
    // Made on a copy because a start may write, and files must still be as setUp left them when
    // the recording begins.
    MemoryFileSystem copy;
    Load(copy, initial_);
    notDone_ = NextStart(copy, problem);
  }
  RecordingFileSystem recording(files);
  {
    // The program's own start is recorded along with the workflow, so cuts during it are explored
    // too. The block destroys the program before the recording is read.
    CrashProgram program(recording);
    program.boxes.answers = workflow_.startAnswers;
    program.Start();
    workflow_.run(program);
  }
  states_ = std::make_unique<CrashStates>(recording);
  recorded_ = recording.operations;
  // With an old file and three replacements the list is old, a, b, c. Unless stepsMayRemain is
  // set, the erase below leaves old and c.
  for (const std::string& path : {kCrashSettingsPath, kCrashRegistryPath}) {
    const auto old = initial_.find(path);
    if (old != initial_.end()) versions_[path].push_back(old->second);
    for (const auto& [replaced, contents] : recording.replacements)
      if (replaced == path) versions_[path].push_back(contents);
    // One user action stores its settings at once: nothing between the old file and the last.
    if (!workflow_.stepsMayRemain && versions_[path].size() > 2)
      versions_[path].erase(versions_[path].begin() + (old != initial_.end() ? 1 : 0), versions_[path].end() - 1);
  }
  // Comes last because it changes files, which now hold the result of the workflow. It goes around
  // the recording, so its own writes add no instants.
  done_ = NextStart(files, problem);
}

// Changes the files it is given, and appends to problem without clearing it, so that Check gathers
// its own findings and these in one text. The outcome is read after the workflow's nextStart step,
// which thus counts as part of the start.
CrashOutcome CrashExplorer::NextStart(MemoryFileSystem& files, std::string& problem) const {
  CrashProgram program(files);
  MainWindowPresenter& model = program.Start();
  if (workflow_.nextStart) workflow_.nextStart(program);
  CrashOutcome outcome{files.Contents(kSessionLog), model.Log().logGrid.Rows(), false};
  GetPPPLogging(program.registry, outcome.loggingOn);
  for (const std::string& leftover : {JoinPath(kCrashWindowsDir, kDriverLogName),
                                      JoinPath(kCrashWindowsDir, std::string(kDriverLogName) + kPendingDriverLogSuffix),
                                      JoinPath(kCrashDataDir, kOldLogJournalName)})
    if (files.Exists(leftover)) problem += leftover + " is left after the next start. ";
  // The import journal stays only as the idle keeper of pppd's cursor.
  const std::string journal = JoinPath(kCrashDataDir, kImportJournalName);
  if (files.Exists(journal)) {
    const auto kept = ImportJournal::Parse(files.Contents(journal));
    if (!kept || kept->state != ImportJournal::State::Idle)
      problem += journal + " is left unfinished after the next start. ";
  }
  if (outcome.sessionLog.size() % kLogEventSize != 0) problem += "SesLog.log holds a part of a record. ";
  return outcome;
}

std::string CrashExplorer::Check(const FileState& state) {
  std::string problem;
  // Replaced files: the old one or a new one, whole.
  for (const auto& [path, versions] : versions_) {
    const auto it = state.find(path);
    if (it == state.end()) {
      if (initial_.count(path)) problem += path + " is gone. ";
    } else if (std::find(versions.begin(), versions.end(), it->second) == versions.end()) {
      problem += path + " is neither the old file nor the new one (" + std::to_string(it->second.size()) + " bytes). ";
    }
  }
  MemoryFileSystem files;
  Load(files, state);
  const CrashOutcome outcome = NextStart(files, problem);
  // Logs are compared byte for byte, while the message below gives only counts of records; equal
  // counts there mean that the contents differ.
  const bool done = outcome.sessionLog == done_.sessionLog;
  const bool notDone = workflow_.mayNotHappen && outcome.sessionLog == notDone_.sessionLog;
  // The rows shown depend on the settings too, which may be the old or the new.
  const bool rowsShown =
      (done && outcome.shownRows == done_.shownRows) ||
      ((notDone || done_.sessionLog == notDone_.sessionLog) && outcome.shownRows == notDone_.shownRows);
  // The rows are judged only once the log itself matches, so a wrong log is not reported a second
  // time through its row count.
  if (!done && !notDone) {
    problem += "SesLog.log after the next start holds " + std::to_string(outcome.sessionLog.size() / kLogEventSize) +
               " records, not " + std::to_string(done_.sessionLog.size() / kLogEventSize);
    if (workflow_.mayNotHappen) problem += " or " + std::to_string(notDone_.sessionLog.size() / kLogEventSize);
    problem += ". ";
  } else if (!rowsShown) {
    problem += "the log shows " + std::to_string(outcome.shownRows) + " rows. ";
  }
  // The logging switch as the finished workflow left it, or as it was.
  if (outcome.loggingOn != done_.loggingOn && (!workflow_.mayNotHappen || outcome.loggingOn != notDone_.loggingOn))
    problem += std::string("logging is ") + (outcome.loggingOn ? "on" : "off") + " after the next start. ";
  // A conversion that did not happen keeps the old log for the next offer.
  const auto old = initial_.find(kOldLog);
  if (!done && old != initial_.end() && files.Contents(kOldLog) != old->second) problem += "Tallex.log is lost. ";
  return problem.empty() ? problem : problem + "Files:" + Describe(state);
}

std::vector<std::string> CrashExplorer::CheckAll(std::size_t done) {
  std::vector<std::string> problems;
  std::mt19937 random(1);
  // SIZE_MAX lifts the limit per instant, so no state is left out by sampling. Equal states are
  // not merged here, unlike in Explore.
  states_->ForEachState(done, SIZE_MAX, random, [&](const FileState& state) {
    if (std::string problem = Check(state); !problem.empty()) problems.push_back(std::move(problem));
    return true;
  });
  return problems;
}

std::size_t CrashExplorer::After(const std::function<bool(const FileOperation&)>& operation) const {
  const auto& ops = recorded_;
  const auto it = std::find_if(ops.begin(), ops.end(), operation);
  // The index plus one makes the result usable as CheckAll's done: a match at index 2 gives 3, the
  // state just after that operation. As 0 is also a valid done, callers must test for it first.
  return it == ops.end() ? 0 : static_cast<std::size_t>(it - ops.begin()) + 1;
}

CrashReport CrashExplorer::Explore(std::uint64_t perInstant) {
  CrashReport report;
  report.instants = states_->OperationCount() + 1;
  // Files already run, so that a state reached in several ways runs once.
  std::set<std::pair<std::size_t, std::size_t>> run;
  // A fixed seed gives the same sequence of numbers on every run, which helps to meet a reported
  // violation again.
  std::mt19937 random(20240601);
  for (std::size_t done = 0; done < report.instants; ++done) {
    const std::uint64_t count = states_->Count(done);
    // The sum stops at UINT64_MAX instead of wrapping: with 3 left below the limit, a count of 5
    // gives the limit.
    report.states = count > UINT64_MAX - report.states ? UINT64_MAX : report.states + count;
    std::uint64_t checked = 0;
    states_->ForEachState(done, perInstant, random, [&](const FileState& state) {
      ++checked;
      // A state seen before still counts as checked, but not as distinct, and the program is not
      // started on it again.
      if (!run.insert(Fingerprint(state)).second) return true;
      ++report.distinct;
      std::string problem = Check(state);
      if (!problem.empty())
        report.violations.push_back("after operation " + std::to_string(done) + ": " + std::move(problem));
      return true;
    });
    report.checked += checked;
    if (checked > 0) ++report.reached;
  }
  return report;
}
