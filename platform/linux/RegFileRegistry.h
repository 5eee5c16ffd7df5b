#pragma once
#include <map>
#include <string>

#include "platform/FileSystem.h"
#include "platform/Registry.h"

// HKEY_LOCAL_MACHINE kept in a REGEDIT4 file (system.reg). A missing file is an
// empty registry; every write rewrites the file atomically under an exclusive lock.
class RegFileRegistry final : public Registry {
 public:
  RegFileRegistry(FileSystem& fs, std::string path);

  std::int32_t OpenKey(std::string_view path, std::uint32_t access, Handle& key) override;
  std::int32_t QueryValue(Handle key, std::string_view name, std::uint32_t& type, std::string* data,
                          std::uint32_t& size) override;
  std::int32_t SetValue(Handle key, std::string_view name, std::uint32_t type, std::string_view data) override;
  void CloseKey(Handle key) override;

 private:
  FileSystem& fs_;
  std::string path_;
  std::map<Handle, std::string> open_;
  Handle next_ = 1;
};
