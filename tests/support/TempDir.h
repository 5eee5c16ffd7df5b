#pragma once
#include <string>
#include <string_view>

// A fresh folder under the system's temporary folder, removed with its contents.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::string& path() const { return path_; }
  std::string operator/(std::string_view name) const { return path_ + "/" + std::string(name); }

 private:
  std::string path_;
};

// Small file helpers for fixtures.
void WriteFile(const std::string& path, std::string_view contents);
std::string ReadFile(const std::string& path);
bool FileExists(const std::string& path);
