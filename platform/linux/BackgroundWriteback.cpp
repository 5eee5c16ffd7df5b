#include "platform/linux/BackgroundWriteback.h"

#include <fcntl.h>

#include <algorithm>
#include <system_error>
#include <utility>

BackgroundWriteback::BackgroundWriteback(int fd) : fd_(fd) {
  try {
    thread_ = std::jthread([this](const std::stop_token& stop) { Run(stop); });
  } catch (const std::system_error&) {
    // No thread to be had: the fsync does all the writing, as it would without this.
  }
}

BackgroundWriteback::~BackgroundWriteback() {
  if (!thread_.joinable()) return;
  thread_.request_stop();
  thread_.join();
}

void BackgroundWriteback::Request(std::uint64_t offset, std::uint64_t length) {
  if (!thread_.joinable()) return;
  {
    const std::lock_guard lock(mutex_);
    if (from_ == to_) from_ = offset;
    from_ = std::min(from_, offset);
    to_ = std::max(to_, offset + length);
  }
  wake_.notify_one();
}

void BackgroundWriteback::Run(const std::stop_token& stop) {
  for (;;) {
    std::uint64_t from = 0, to = 0;
    {
      std::unique_lock lock(mutex_);
      if (!wake_.wait(lock, stop, [this] { return from_ != to_; })) return;
      from = std::exchange(from_, 0);
      to = std::exchange(to_, 0);
    }
    // A failure only leaves the work to the fsync.
    ::sync_file_range(fd_, static_cast<off64_t>(from), static_cast<off64_t>(to - from), SYNC_FILE_RANGE_WRITE);
  }
}
