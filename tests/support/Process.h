#pragma once
#include <sys/types.h>
#include <string>
#include <vector>

struct ProcessResult {
  int status = -1;  // exit status, or -1 when it did not exit normally
  std::string out;
};

// Runs a program to its end with its standard output captured.
ProcessResult RunProcess(const std::vector<std::string>& argv);
// Starts a program with its output discarded; the caller waits for it.
pid_t StartProcess(const std::vector<std::string>& argv);
// Waits for a started program; its exit status, or -1 when it was killed.
int WaitProcess(pid_t pid);
