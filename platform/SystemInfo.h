#pragma once
#include <cstdint>
#include <string>

struct OsVersionInfo {
  std::uint32_t platformId = 0;  // 1 the Windows 95 family, 2 the NT family
  std::uint32_t major = 0;
  std::uint32_t minor = 0;
};

// Where the program's files and the driver's log live, and which system runs.
class SystemInfo {
 public:
  virtual ~SystemInfo() = default;
  virtual bool GetVersionEx(OsVersionInfo& info) = 0;
  // Where the driver writes ppplog.txt; empty when it cannot be told.
  virtual std::string WindowsDirectory() = 0;
  // Where SesLog.log and the other files of the program live.
  virtual std::string ProgramDirectory() = 0;
};
