#pragma once
// Starts the writing of a file's new bytes to the disk from a thread of its own: a
// large append then goes to the disk while the program makes the next block, and
// the fsync at its end finds little left to wait for. A hint only; fsync is still
// what makes the bytes durable.
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <stop_token>
#include <thread>

class BackgroundWriteback {
 public:
  // fd must stay open until this is destroyed.
  explicit BackgroundWriteback(int fd);
  ~BackgroundWriteback();  // stops the thread; a range not begun is dropped
  BackgroundWriteback(const BackgroundWriteback&) = delete;
  BackgroundWriteback& operator=(const BackgroundWriteback&) = delete;

  // Bytes written to the file that may go to the disk now.
  void Request(std::uint64_t offset, std::uint64_t length);

 private:
  void Run(const std::stop_token& stop);

  int fd_;
  std::mutex mutex_;
  std::condition_variable_any wake_;
  // What is asked for and not begun: one range, since the appends follow each other.
  std::uint64_t from_ = 0, to_ = 0;
  std::jthread thread_;  // none when the system had no thread to give
};
