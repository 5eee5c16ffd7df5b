// Another process holding locks on the session log. Locks on Linux are advisory:
// the program never locks SesLog.log itself, its copies take turns through the
// import lock SesLog.lck beside it. A lock that some other program (a backup, an
// editor) holds on SesLog.log therefore changes nothing, and a lock on SesLog.lck
// means another copy is importing: this one leaves the driver's log for a later
// import and still shows everything stored.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include "fault/ReportRun.h"
#include "ingest/ImportJournal.h"
#include "store/LogEvent.h"
#include "support/TempDir.h"

namespace {

// A child process that holds locks on a file until it is released.
class LockHolder {
 public:
  LockHolder(const std::string& path, bool flock, bool recordLock) {
    int ready[2], go[2];
    if (::pipe(ready) != 0 || ::pipe(go) != 0) return;
    pid_ = ::fork();
    if (pid_ == 0) {
      ::close(ready[0]);
      ::close(go[1]);
      const int fd = ::open(path.c_str(), O_RDWR | O_CREAT, 0644);
      struct flock whole {};
      whole.l_type = F_WRLCK;
      whole.l_whence = SEEK_SET;
      const bool held = fd >= 0 && (!flock || ::flock(fd, LOCK_EX | LOCK_NB) == 0) &&
                        (!recordLock || ::fcntl(fd, F_SETLK, &whole) == 0);
      const char answer = held ? 'y' : 'n';
      char byte;
      // The read returns when the parent closes its end.
      ::_exit(::write(ready[1], &answer, 1) == 1 && ::read(go[0], &byte, 1) >= 0 ? 0 : 1);
    }
    ::close(ready[1]);
    ::close(go[0]);
    go_ = go[1];
    char answer = 'n';
    holding_ = ::read(ready[0], &answer, 1) == 1 && answer == 'y';
    ::close(ready[0]);
  }
  ~LockHolder() { Release(); }

  bool Holding() const { return holding_; }
  // True when the holder was still there, holding, until now.
  bool Release() {
    if (pid_ <= 0) return false;
    const bool alive = ::waitpid(pid_, nullptr, WNOHANG) == 0;
    ::close(go_);
    ::waitpid(pid_, nullptr, 0);
    pid_ = -1;
    return alive && holding_;
  }

 private:
  pid_t pid_ = -1;
  int go_ = -1;
  bool holding_ = false;
};

struct Logs {
  std::string first = SimulatedDriverLog(3000, 11), second = SimulatedDriverLog(5000, 12);
  Reference before = ImportUndisturbed({first}), after = ImportUndisturbed({first, second});
  std::uint64_t SecondEvents() const { return (after.sessionLog.size() - before.sessionLog.size()) / kLogEventSize; }
};

struct LockCase {
  const char* name;
  bool flock, recordLock;
};

void PrintTo(const LockCase& c, std::ostream* os) { *os << c.name; }

class LockOnTheSessionLog : public ::testing::TestWithParam<LockCase> {};

TEST_P(LockOnTheSessionLog, StopsNeitherTheImportNorTheReading) {
  const Logs logs;
  TempDir dir;
  const ReportData data(dir / "data");
  WriteFile(data.SessionLog(), logs.before.sessionLog);
  WriteFile(data.DriverLog(), logs.second);
  LockHolder holder(data.SessionLog(), GetParam().flock, GetParam().recordLock);
  ASSERT_TRUE(holder.Holding());

  const ReportRun run = data.Import();
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, ImportedText(logs.SecondEvents()));
  EXPECT_EQ(run.err, "");
  EXPECT_TRUE(ReadFile(data.SessionLog()) == logs.after.sessionLog);
  EXPECT_TRUE(ShowsSessions(data, logs.after.sessions));
  EXPECT_TRUE(holder.Release()) << "the lock was taken away from the other process";
}

INSTANTIATE_TEST_SUITE_P(Locks, LockOnTheSessionLog,
                         ::testing::Values(LockCase{"Flock", true, false}, LockCase{"RecordLock", false, true},
                                           LockCase{"Both", true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ImportLockHeldByAnotherProcess, LeavesTheDriverLogForLaterAndStillShowsTheLog) {
  const Logs logs;
  TempDir dir;
  const ReportData data(dir / "data");
  WriteFile(data.SessionLog(), logs.before.sessionLog);
  WriteFile(data.DriverLog(), logs.second);
  LockHolder importing(data.Folder() + "/" + kImportLockName, true, false);
  ASSERT_TRUE(importing.Holding());

  const ReportRun run = data.Import();
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, ImportedText(0));
  EXPECT_EQ(run.err, "");
  EXPECT_TRUE(ReadFile(data.SessionLog()) == logs.before.sessionLog);
  EXPECT_TRUE(ReadFile(data.DriverLog()) == logs.second) << "the driver's log must stay where the next import finds it";
  EXPECT_TRUE(ShowsSessions(data, logs.before.sessions));

  EXPECT_TRUE(importing.Release());
  const ReportRun later = data.Import();
  EXPECT_EQ(later.status, 0);
  EXPECT_EQ(later.out, ImportedText(logs.SecondEvents()));
  EXPECT_TRUE(ReadFile(data.SessionLog()) == logs.after.sessionLog);
  EXPECT_FALSE(FileExists(data.DriverLog()));
}

}  // namespace
