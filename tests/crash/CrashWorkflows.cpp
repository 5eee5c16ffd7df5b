#include "crash/CrashWorkflows.h"

#include <cstdio>

#include "ingest/ConnectionSourceSettings.h"
#include "ingest/ImportJournal.h"
#include "ingest/driverlog/DriverLogImport.h"
#include "ingest/driverlog/OldLogImport.h"
#include "ingest/live/LiveRecorder.h"
#include "ingest/pppd/PppdLogFilesSource.h"
#include "settings/CostSettingsIni.h"
#include "settings/OptionsSettingsIni.h"
#include "store/EventFile.h"
#include "support/AppendConnection.h"
#include "types/EventCodes.h"

namespace {

// Months count as 28 days so that every date is valid: day 40 gives month 1 + 1 and day 1 + 12,
// "02-13-1998". The year stays fixed, so dates repeat after 12 * 28 = 336 days.
std::string Day(int day) {
  char text[16];
  std::snprintf(text, sizeof text, "%02d-%02d-1998", 1 + (day / 28) % 12, 1 + day % 28);
  return text;
}

// The sessions fall on successive days from 1 December 1997, so count must not go above 31.
void AppendSessions(MemoryFileSystem& files, int count) {
  for (int i = 0; i < count; ++i)
    AppendConnection(files, JoinPath(kCrashDataDir, kSessionLogName), *MakeDateTime(1997, 12, 1 + i, 9, 0, 0), 600 + i,
                     1000 + i, 2000 + i);
}

// An import that was cut off after it had appended part of its events: the
// journal still pending, the driver's log under its import name.
void SetUpInterruptedImport(MemoryFileSystem& files) {
  SetUpStartedProgram(files);
  const std::string session = JoinPath(kCrashDataDir, kSessionLogName);
  // Taken before the partial append below, so the journal's length marks the end of the whole
  // events and the 200 added bytes lie past it.
  const std::uint64_t length = files.Contents(session).size();
  files.Put(JoinPath(kCrashDataDir, kImportJournalName),
            ImportJournal::Serialize({ImportJournal::State::Pending, length}));
  files.Put(session, files.Contents(session) + std::string(200, '\x01'));
  // Days 40 to 59 wait under the import name and days 60 to 89 under the driver's own name, so the
  // two logs share no date.
  files.Put(JoinPath(kCrashWindowsDir, std::string(kDriverLogName) + kPendingDriverLogSuffix), DriverLog(20, 40));
  files.Put(JoinPath(kCrashWindowsDir, kDriverLogName), DriverLog(30, 60));
}

// An import that was cut off after its events were stored and the journal said
// so, before it deleted the driver's log.
void SetUpCommittedImport(MemoryFileSystem& files) {
  SetUpStartedProgram(files);
  const std::string pending = JoinPath(kCrashWindowsDir, std::string(kDriverLogName) + kPendingDriverLogSuffix);
  files.Put(JoinPath(kCrashWindowsDir, kDriverLogName), DriverLog(20, 40));
  CrashProgram earlier(files);
  // A real import stores the events first. The same log is then put back under its import name,
  // and the journal's length is read from the session log after the import, so it covers the
  // events just stored.
  ImportDriverLog(files, earlier.system);
  files.Put(pending, DriverLog(20, 40));
  files.Put(JoinPath(kCrashDataDir, kImportJournalName),
            ImportJournal::Serialize(
                {ImportJournal::State::Committed, files.Contents(JoinPath(kCrashDataDir, kSessionLogName)).size()}));
  files.Put(JoinPath(kCrashWindowsDir, kDriverLogName), DriverLog(30, 60));
}

std::string OldLog() {
  std::string text;
  for (int i = 0; i < 20; ++i) {
    const std::string day = "#1996-02-" + std::string(i < 9 ? "0" : "") + std::to_string(i + 1);
    text += day + " 10:00:00#,\"IPCP : Layer started.\"\r\n";
    text += day + " 10:30:00#,\"Bytes Received " + std::to_string(640 + i) + "\"\r\n";
    text += day + " 10:30:01#,\"Bytes Transmitted 750\"\r\n";
    text += day + " 10:30:02#,\"Remote access driver log closed.\"\r\n";
  }
  return text;
}

const std::string kPppdLog = "/var/log/ppp.log";

// pppd's messages of the given connections in ISO-stamped syslog lines, one a day
// from the given day of 1998, with another program's lines between.
std::string PppdLog(int connections, int firstDay) {
  std::string text;
  for (int i = 0; i < connections; ++i) {
    const int day = firstDay + i;
    char date[16];
    std::snprintf(date, sizeof date, "1998-%02d-%02d", 1 + (day / 28) % 12, 1 + day % 28);
    // Numbering restarts at 400 in each call, so two logs made by separate calls share process ids
    // and only their dates tell the connections apart.
    const std::string pid = std::to_string(400 + i);
    const auto line = [&](const char* time, const std::string& program, const std::string& message) {
      text += std::string(date) + "T" + time + ".250000+01:00 host " + program + ": " + message + "\n";
    };
    line("10:00:00", "pppd[" + pid + "]", "pppd 2.4.9 started by root, uid 0");
    line("10:00:05", "pppd[" + pid + "]", "Connect: ppp0 <--> /dev/ttyUSB0");
    line("10:10:00", "cron[77]", "(root) CMD (run-parts /etc/cron.hourly)");
    line("10:30:00", "pppd[" + pid + "]", "Connect time 30.0 minutes.");
    line("10:30:00", "pppd[" + pid + "]", "Sent " + std::to_string(5000 + i) + " bytes, received 3000000 bytes.");
    line("10:30:01", "pppd[" + pid + "]", "Connection terminated.");
    line("10:30:02", "pppd[" + pid + "]", "Exit.");
  }
  return text;
}

// The program after its first start, reading pppd's log file, which holds the given connections.
void SetUpPppdSource(MemoryFileSystem& files, int connections) {
  // The first start runs before pppd is chosen and before its log exists, so all the given
  // connections are left for a later start to import.
  SetUpStartedProgram(files);
  IniSettingsStore settings(files, kCrashSettingsPath);
  SaveConnectionSource(settings, {kPppdLogFilesSourceKey, kPppdLog, true});
  files.Put(kPppdLog, PppdLog(connections, 0));
}

// The recorder's links, read at seconds after the start of the day the crash program runs.
Moment LiveMoment(std::int64_t t) { return {DateTime{MakeDateTime(1998, 6, 15, 11, 0, 0)->seconds + t}, 100 + t}; }
LinkReading Wwan(std::uint64_t sent, std::uint64_t received) { return {"wwan0", "4", "statistics", sent, received}; }

// A recorder that has checkpointed a link still up, with 1000 bytes sent and 2000 received.
void SetUpLiveLink(MemoryFileSystem& files) {
  SetUpStartedProgram(files);
  CrashProgram p(files);
  LiveRecorder recorder(p.fs, p.system);
  recorder.Resume("boot");
  recorder.Links().Update({Wwan(0, 0)}, true, LiveMoment(0));
  recorder.Links().Update({Wwan(1000, 2000)}, true, LiveMoment(300));
  recorder.Checkpoint();
}

// The recorder starting again with no link up: what it left up is stored, once.
void StartRecorderWithNoLinkUp(CrashProgram& p) {
  LiveRecorder recorder(p.fs, p.system);
  if (recorder.Resume("boot") != StoreOutcome::Stored) return;
  recorder.Links().Update({}, true, LiveMoment(3600));
  recorder.Checkpoint();
}

void SaveDialog(CrashProgram& p, SettingsDialog dialog) {
  // Starts from the model's present costs, so fields a case does not set keep their values. The
  // model is told of the new costs only if they were saved, and gets nullopt otherwise.
  CostSettings costs = p.model->Costs();
  bool saved = false;
  switch (dialog) {
    case SettingsDialog::CommunicationCosts:
      costs.commCostsOn = true;
      costs.commConnectCharge = Money{1234};
      costs.commRates = {Money{0}, Money{1000}, Money{2500}, Money{500}};
      for (int hour = 18; hour < 24; ++hour) costs.commRateZones.At(3, hour) = 3;
      saved = SaveCommSettings(costs, p.settings, p.formats);
      break;
    case SettingsDialog::ServiceCosts:
      costs.servCostsOn = true;
      costs.servConnectCharge = Money{5000};
      costs.servMegabyteCharge = Money{10000};
      saved = SaveServSettings(costs, p.settings, p.formats);
      break;
    case SettingsDialog::Options:
      costs.additionalConnectSeconds = 30;
      costs.billing.periodStartDay = 15;
      costs.billing.budget = Money{400000};
      saved = SaveOptionsSettings(costs, true, p.settings, p.formats);
      break;
  }
  p.model->SettingsDialogClosed(dialog, saved ? std::optional(costs) : std::nullopt);
}

}  // namespace

std::string DriverLog(int connections, int firstDay) {
  std::string text;
  for (int i = 0; i < connections; ++i) {
    const std::string day = Day(firstDay + i);
    // Differs for each connection, so in a log longer than 336 days connections that share a date
    // still differ in bytes received.
    const std::string n = std::to_string(600 + i);
    text += day + " 10:00:00.12 - Microsoft Dial Up Agapter log opened.\r\n";
    text += day + " 10:00:03.50 - LCP : Layer up.\r\n";
    text += day + " 10:00:05.00 - IPCP : IP address is c0a80102.\r\n";
    text += day + " 10:30:00.99 - IPCP : Layer down.\r\n";
    text += day + " 10:30:01.00 - Bytes Received " + n + "\r\n";
    text += day + " 10:30:01.10 - Bytes Transmittted 750\r\n";
    text += day + " 10:30:02.00 - Microsoft Dial Up Adapter log closed.\r\n";
  }
  return text;
}

// Logging begins as "0" and there is no settings file, so a first start finds both untouched. The
// three sessions are the ones the pppd regression test adds to its expected row count.
void SetUpDataFolder(MemoryFileSystem& files) {
  files.Put(kCrashRegistryPath,
            "REGEDIT4\r\n\r\n[HKEY_LOCAL_MACHINE\\System\\CurrentControlSet\\Services\\Class\\Net\\0000]\r\n"
            "\"DeviceVxDs\"=\"pppmac.vxd\"\r\n\"Logging\"=\"0\"\r\n");
  AppendSessions(files, 3);
}

void SetUpStartedProgram(MemoryFileSystem& files) {
  SetUpDataFolder(files);
  CrashProgram first(files);
  first.Start();  // the defaults of [Costs] and the first start's mark in [State]
  first.model->Exit();
}

std::vector<CrashWorkflow> CrashWorkflows() {
  const auto started = [](MemoryFileSystem& files) { SetUpStartedProgram(files); };
  const auto nothing = [](CrashProgram&) {};
  return {
      {"DriverLogImport",
       [](MemoryFileSystem& files) {
         SetUpStartedProgram(files);
         files.Put(JoinPath(kCrashWindowsDir, kDriverLogName), DriverLog(60, 0));
       },
       nothing, false},
      {"DriverLogImportIntoANewLog",
       [](MemoryFileSystem& files) {
         SetUpStartedProgram(files);
         files.Remove(JoinPath(kCrashDataDir, kSessionLogName));
         files.Put(JoinPath(kCrashWindowsDir, kDriverLogName), DriverLog(40, 100));
       },
       nothing, false},
      {"ImportRecoveringAnEarlierOne", SetUpInterruptedImport, nothing, false},
      {"ImportFinishingAnEarlierOne", SetUpCommittedImport, nothing, false},
      {"FirstStart", SetUpDataFolder, nothing, true, true},
      {"OldLogConversion",
       [](MemoryFileSystem& files) {
         SetUpStartedProgram(files);
         files.Put(JoinPath(kCrashDataDir, kOldLogName), OldLog());
       },
       nothing,
       true,
       false,
       {MessageAnswer::Yes}},
      {"ClearLog", started,
       [](CrashProgram& p) {
         p.boxes.answers = {MessageAnswer::Ok};
         p.model->ClearLog();
       }},
      {"SaveCommunicationCosts", started, [](CrashProgram& p) { SaveDialog(p, SettingsDialog::CommunicationCosts); }},
      {"SaveServiceCosts", started, [](CrashProgram& p) { SaveDialog(p, SettingsDialog::ServiceCosts); }},
      {"SaveOptions", started, [](CrashProgram& p) { SaveDialog(p, SettingsDialog::Options); }},
      {"ExitSavingThePeriod", started,
       [](CrashProgram& p) {
         p.model->Log().PeriodClicked();
         p.model->Exit();
       }},
      {"LoggingSwitch", started, [](CrashProgram& p) { p.model->LoggingCommand(); }},
      {"PppdLogImport", [](MemoryFileSystem& files) { SetUpPppdSource(files, 60); }, nothing, false},
      // The log imported once, then rotated: the cursor's place is in ppp.log.1 now.
      {"PppdLogImportAfterRotation",
       [](MemoryFileSystem& files) {
         SetUpPppdSource(files, 20);
         CrashProgram earlier(files);
         earlier.Start();
         earlier.model->Exit();
         files.Rename(kPppdLog, kPppdLog + ".1");
         files.Put(kPppdLog, PppdLog(25, 20));
       },
       nothing, false},
      // The link goes down: stored with its last counts, or with those of the checkpoint before.
      {"LiveLinkDown",
       SetUpLiveLink,
       [](CrashProgram& p) {
         LiveRecorder recorder(p.fs, p.system);
         recorder.Resume("boot");
         recorder.Links().Update({Wwan(5000, 9000)}, true, LiveMoment(600));
         recorder.Links().Update({}, true, LiveMoment(610));
         recorder.Checkpoint();
       },
       true,
       false,
       {},
       StartRecorderWithNoLinkUp},
      // A checkpoint of the link still up: a later start stores the old counts or the new, never both.
      {"LiveCheckpoint",
       SetUpLiveLink,
       [](CrashProgram& p) {
         LiveRecorder recorder(p.fs, p.system);
         recorder.Resume("boot");
         recorder.Links().Update({Wwan(3000, 4000)}, true, LiveMoment(600));
         recorder.Checkpoint();
       },
       true,
       false,
       {},
       StartRecorderWithNoLinkUp},
      // Big enough for the session log's append to go out in several writes; last,
      // so that it has the time the others leave over.
      {"LargeDriverLogImport",
       [](MemoryFileSystem& files) {
         SetUpStartedProgram(files);
         files.Put(JoinPath(kCrashWindowsDir, kDriverLogName), DriverLog(12000, 0));
       },
       nothing, false},
  };
}
