#pragma once
// Each workflow that writes the program's files, with the files it starts from.
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "crash/CrashProgram.h"
#include "support/MemoryFileSystem.h"

struct CrashWorkflow {
  std::string name;
  // The files before the workflow.
  std::function<void(MemoryFileSystem&)> setUp;
  // What the user does; the program is started on the files first.
  std::function<void(CrashProgram&)> run;
  // The workflow may be lost as a whole (it only replaces or removes what was there).
  bool mayNotHappen = true;
  // A replaced file may also be left as one the workflow wrote on its way; else
  // only the old or the last one is whole.
  bool stepsMayRemain = false;
  // The answers to the message boxes of the start the workflow begins with.
  std::deque<MessageAnswer> startAnswers = {};
  // What else the next start runs after the program's (the recorder's own start).
  std::function<void(CrashProgram&)> nextStart = nullptr;
};

std::vector<CrashWorkflow> CrashWorkflows();

// A data folder before the program's first start: a log of three connections and
// the Dial-Up Adapter with logging off.
void SetUpDataFolder(MemoryFileSystem& files);
// The same after the first start, which writes the settings and turns logging on.
void SetUpStartedProgram(MemoryFileSystem& files);
// A driver's log of the given connections, one a day from the given day of 1998.
std::string DriverLog(int connections, int firstDay);
