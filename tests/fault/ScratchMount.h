#pragma once
// A small tmpfs mounted over a folder for the length of a test, to give the program
// a file system that really fills up or really refuses writes. Mounting needs root
// with the right to mount; where that is missing, Why() says what failed.
#include <cstdint>
#include <string>

class ScratchMount {
 public:
  ScratchMount(std::string folder, std::uint64_t bytes);
  ~ScratchMount();
  ScratchMount(const ScratchMount&) = delete;
  ScratchMount& operator=(const ScratchMount&) = delete;

  bool Mounted() const { return mounted_; }
  const std::string& Why() const { return why_; }

  // False when the remount failed.
  bool SetReadOnly(bool readOnly);
  bool Resize(std::uint64_t bytes);

 private:
  bool Remount();

  std::string folder_;
  std::uint64_t bytes_;
  bool readOnly_ = false;
  bool mounted_ = false;
  std::string why_;
};
