/*
 * Mounts a tmpfs of a chosen size over a folder and later changes its size or write access by
 * remounting. Both settings are kept in members, so changing one repeats the other.
 */
#include "fault/ScratchMount.h"

#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace {
std::string SizeOption(std::uint64_t bytes) { return "size=" + std::to_string(bytes); }
}  // namespace

ScratchMount::ScratchMount(std::string folder, std::uint64_t bytes) : folder_(std::move(folder)), bytes_(bytes) {
  std::filesystem::create_directories(folder_);
  if (::geteuid() != 0) {
    why_ = "mounting a tmpfs needs root";
    return;
  }
  if (::mount("tmpfs", folder_.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, SizeOption(bytes_).c_str()) != 0) {
    why_ = std::string("mounting a tmpfs failed: ") + std::strerror(errno);
    return;
  }
  mounted_ = true;
}

ScratchMount::~ScratchMount() {
  // A lazy unmount succeeds even while a process still has a file open in there.
  if (mounted_) ::umount2(folder_.c_str(), MNT_DETACH);
}

bool ScratchMount::Remount() {
  // A remount replaces the flags of the mount, so the lasting ones are named again.
  const unsigned long flags = MS_REMOUNT | MS_NOSUID | MS_NODEV | (readOnly_ ? MS_RDONLY : 0);
  return mounted_ && ::mount("tmpfs", folder_.c_str(), "tmpfs", flags, SizeOption(bytes_).c_str()) == 0;
}

bool ScratchMount::SetReadOnly(bool readOnly) {
  readOnly_ = readOnly;
  return Remount();
}

bool ScratchMount::Resize(std::uint64_t bytes) {
  bytes_ = bytes;
  return Remount();
}
