/*
 * Sets up the platform services in dependency order, clears left temporaries once they stand, and
 * builds the connection sources on request.
 */
#include "app/ui/AppServices.h"

#include "app/core/LeftTemporaries.h"
#include "sources/ConnectionSources.h"

namespace {
std::string Prepared(PosixFileSystem& fs, const std::string& folder) {
  fs.CreateDirectories(folder);
  return folder;
}
}  // namespace

// Members are initialised in the order of their declaration, so fs must stay declared before
// dataDirectory, and both before registry and system.
AppServices::AppServices(const std::string& dataDirectory, const std::string& settingsFile, const QLocale& locale)
    : dataDirectory(Prepared(fs, dataDirectory)),
      registry(fs, JoinPath(this->dataDirectory, "system.reg")),
      system(fs, registry, this->dataDirectory),
      settings(fs, settingsFile),
      formats(locale) {
  RemoveLeftTemporaries(fs, this->dataDirectory, settingsFile);
}

ConnectionSourceList AppServices::Sources() {
  return MakeConnectionSources({fs, system, &logFiles, &journal, pppdLogCandidates, searchJournal});
}
