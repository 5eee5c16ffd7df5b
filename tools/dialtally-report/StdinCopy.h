#pragma once
// Standard input as a file of its own, so that it is read like any log file. The
// file has no name in any folder (or loses it at once), so nothing is left behind
// however the program ends; the import opens it through /proc/self/fd.
#include <cstdint>
#include <string>

class StdinCopy {
 public:
  // A pipe that never ends must not fill the disk.
  static constexpr std::uint64_t kDefaultLimit = std::uint64_t{1} << 30;

  // Copies fd to its end, at most limit bytes. A last line without its newline is
  // given one: the input is over, so the line is whole.
  StdinCopy(int fd, std::uint64_t limit);
  ~StdinCopy();
  StdinCopy(const StdinCopy&) = delete;
  StdinCopy& operator=(const StdinCopy&) = delete;

  // Empty when the copy failed; then Error() says why.
  const std::string& Path() const { return path_; }
  const std::string& Error() const { return error_; }

 private:
  bool Write(const char* data, std::size_t size);

  int fd_ = -1;
  std::string path_, error_;
};
