#include "platform/linux/SdSystemJournal.h"

#include <systemd/sd-journal.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <ctime>
#include <filesystem>
#include <memory>

namespace {

struct JournalCloser {
  void operator()(sd_journal* j) const { sd_journal_close(j); }
};
using Journal = std::unique_ptr<sd_journal, JournalCloser>;

// The value of a field of the current entry, without its "NAME=".
std::string Field(sd_journal* j, const char* name) {
  const void* data = nullptr;
  std::size_t length = 0;
  if (sd_journal_get_data(j, name, &data, &length) < 0) return {};
  std::string_view text(static_cast<const char*>(data), length);
  const auto eq = text.find('=');
  return eq == std::string_view::npos ? std::string() : std::string(text.substr(eq + 1));
}

std::optional<DateTime> LocalTime(std::uint64_t usec) {
  const time_t t = static_cast<time_t>(usec / 1000000);
  std::tm local{};
  if (!::localtime_r(&t, &local)) return std::nullopt;
  return MakeDateTime(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                      std::min(local.tm_sec, 59));
}

std::int64_t Pid(const std::string& text) {
  std::int64_t pid = 0;
  const auto r = std::from_chars(text.data(), text.data() + text.size(), pid);
  return r.ec == std::errc{} ? pid : 0;
}

// The journal sets the fields that begin with "_" itself, from the sending process;
// SYSLOG_IDENTIFIER is whatever the sender says. pppd runs as root, or setuid root
// from its system path; a user's own program named pppd is neither.
bool WrittenByPppd(sd_journal* j) {
  const std::string exe = Field(j, "_EXE");
  for (const char* path : {"/usr/sbin/pppd", "/sbin/pppd", "/usr/bin/pppd", "/bin/pppd"})
    if (exe == path) return true;
  return Field(j, "_COMM") == "pppd" && Field(j, "_UID") == "0";
}

FileError FromErrno(int e) {
  return e == EACCES || e == EPERM ? FileError::AccessDenied : e == ENOENT ? FileError::NotFound : FileError::Other;
}

}  // namespace

bool SdSystemJournal::SystemJournalDenied() {
  std::error_code ec;
  for (const char* root : {"/var/log/journal", "/run/log/journal"}) {
    for (auto it = std::filesystem::recursive_directory_iterator(
             root, std::filesystem::directory_options::skip_permission_denied, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
      const std::string name = it->path().filename().string();
      if (name.starts_with("system") && name.ends_with(".journal") && ::access(it->path().c_str(), R_OK) != 0)
        return true;
    }
    // A folder of journals we may not even list.
    if (ec == std::errc::permission_denied) return true;
    ec.clear();
  }
  return false;
}

bool SdSystemJournal::ReadPppd(const std::string& cursor, const std::function<void(const JournalEntry&)>& sink,
                               FileError& error) {
  error = FileError::None;
  std::error_code ec;
  if (!directory_.empty() && !std::filesystem::is_directory(directory_, ec)) {
    error = FileError::NotFound;
    return false;
  }
  sd_journal* raw = nullptr;
  const int opened = directory_.empty() ? sd_journal_open(&raw, SD_JOURNAL_LOCAL_ONLY)
                                        : sd_journal_open_directory(&raw, directory_.c_str(), 0);
  if (opened < 0) {
    error = FromErrno(-opened);
    return false;
  }
  Journal j(raw);
  if (directory_.empty() && SystemJournalDenied()) {
    error = FileError::AccessDenied;
    return false;
  }
  if (sd_journal_add_match(j.get(), "SYSLOG_IDENTIFIER=pppd", 0) < 0) {
    error = FileError::Other;
    return false;
  }
  bool skipFirst = false;
  if (!cursor.empty() && sd_journal_seek_cursor(j.get(), cursor.c_str()) >= 0) {
    // The entry at the cursor was read before; a cursor no longer in the journal
    // leads to the entry after its place.
    skipFirst = true;
  } else {
    sd_journal_seek_head(j.get());
  }
  for (;;) {
    const int next = sd_journal_next(j.get());
    if (next < 0) {
      // A damaged stretch of a journal file: what was read stays, the rest waits.
      break;
    }
    if (next == 0) break;
    if (skipFirst) {
      skipFirst = false;
      if (sd_journal_test_cursor(j.get(), cursor.c_str()) > 0) continue;
    }
    if (!WrittenByPppd(j.get())) continue;
    JournalEntry entry;
    std::uint64_t usec = 0;
    if (sd_journal_get_realtime_usec(j.get(), &usec) < 0) continue;
    const auto time = LocalTime(usec);
    if (!time) continue;
    entry.time = *time;
    entry.message = Field(j.get(), "MESSAGE");
    std::string pid = Field(j.get(), "_PID");
    if (pid.empty()) pid = Field(j.get(), "SYSLOG_PID");
    entry.pid = Pid(pid);
    entry.bootId = Field(j.get(), "_BOOT_ID");
    char* c = nullptr;
    if (sd_journal_get_cursor(j.get(), &c) < 0) continue;
    entry.cursor = c;
    std::free(c);
    sink(entry);
  }
  return true;
}
