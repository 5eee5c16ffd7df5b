/*
 * Takes fuzzed bytes as a system.reg and answers with an empty string or the first rule that
 * broke. The parser must first give the same bytes back. The file is then put into a file system
 * in memory and read through the registry, where the logging switch of the dial-up adapter is set
 * to its opposite and back. After each write the adapter, the Windows version and the written file
 * are checked again.
 */
#include "adapter/DialUpAdapter.h"
#include "platform/linux/LinuxSystemInfo.h"
#include "platform/linux/RegDocument.h"
#include "platform/linux/RegFileRegistry.h"
#include "support/FuzzFeeds.h"
#include "support/MemoryFileSystem.h"

namespace {

const std::string kProgramDir = "/data";
// Must stay below kProgramDir: the globals of a file are initialised in the order they are
// written.
const std::string kRegistryFile = JoinPath(kProgramDir, "system.reg");

// Accepts the base key followed by 0000 to 0009: "0007" passes, "0010" does not. The length is
// compared first, which keeps substr and back within the path.
bool IsAdapterKey(std::string_view path) {
  const std::string_view base = kAdapterKeyBase;
  return path.size() == base.size() + 4 && path.starts_with(base) && path.substr(base.size(), 3) == "000" &&
         path.back() >= '0' && path.back() <= '9';
}

}  // namespace

std::string FeedSystemReg(std::string_view bytes) {
  if (RegDocument::Parse(bytes).Serialize() != bytes) return "system.reg changes when written back unchanged";

  MemoryFileSystem fs;
  fs.Put(kRegistryFile, std::string(bytes));
  RegFileRegistry registry(fs, kRegistryFile);
  LinuxSystemInfo system(fs, registry, kProgramDir);
  const std::int16_t dialect = GetWindowsVersion(system);
  if (system.WindowsDirectory().empty()) return "no Windows directory";

  const std::string adapter = FindDialUpAdapter(registry);
  bool on = false;
  if (adapter.empty()) {
    if (GetPPPLogging(registry, on) || SetPPPLogging(registry, true)) return "a logging switch without an adapter";
    // Comparing the bytes shows that the refused calls left the file alone.
    return fs.Contents(kRegistryFile) == bytes ? "" : "system.reg was written although no adapter was found";
  }
  if (!IsAdapterKey(adapter)) return "the adapter was found at " + adapter;
  GetPPPLogging(registry, on);
  // The opposite value comes first, so that the first write is a real change.
  for (bool wanted : {!on, on}) {
    if (!SetPPPLogging(registry, wanted)) return "the logging switch could not be written";
    // Starts out wrong, so a read that reports success without storing a value is noticed.
    bool now = !wanted;
    if (!GetPPPLogging(registry, now) || now != wanted) return "the logging switch does not read back as written";
    if (FindDialUpAdapter(registry) != adapter) return "writing the logging switch moved the adapter";
    if (GetWindowsVersion(system) != dialect) return "writing the logging switch changed the Windows version";
    const std::string written = fs.Contents(kRegistryFile);
    if (RegDocument::Parse(written).Serialize() != written) return "a rewritten system.reg changes when read again";
  }
  return {};
}
