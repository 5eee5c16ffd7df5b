// The test helper that runs programs: it never waits for ever on nothing.
#include "support/Process.h"

#include <gtest/gtest.h>

TEST(Process, WaitingForAChildAlreadyGoneEndsAtOnce) {
  const pid_t pid = StartProcess({"/bin/true"});
  ASSERT_GT(pid, 0);
  EXPECT_EQ(WaitProcess(pid), 0);
  // Reaped: waitpid fails with ECHILD, which must end the wait, not repeat it.
  EXPECT_EQ(WaitProcess(pid), -1);
  EXPECT_EQ(WaitProcess(-1), -1);
}

TEST(Process, ExitStatusAndOutputAreTold) {
  const ProcessResult result = RunProcess({"/bin/sh", "-c", "echo hello; exit 3"});
  EXPECT_EQ(result.status, 3);
  EXPECT_EQ(result.out, "hello\n");
}
