/*
 * Builds the platform services in the order the header declares them: fs comes first because the
 * data directory is created through it before the registry gets a path inside. Leftover
 * temporaries go once all members stand, and Sources() passes the services on.
 */
#include "app/ui/AppServices.h"

#include "app/core/LeftTemporaries.h"
#include "app/core/MainWindowPresenter.h"
#include "app/ui/SystemBus.h"
#include "sources/ConnectionSources.h"

namespace {
std::string Prepared(PosixFileSystem& fs, const std::string& folder) {
  fs.CreateDirectories(folder);
  return folder;
}
}  // namespace

AppServices::AppServices(const std::string& dataDirectory, const std::string& settingsFile, const QLocale& locale)
    : dataDirectory(Prepared(fs, dataDirectory)),
      registry(fs, JoinPath(this->dataDirectory, "system.reg")),
      system(fs, registry, this->dataDirectory),
      settings(fs, settingsFile),
      formats(locale),
      networkManagerRunning(NetworkManagerRunning) {
  RemoveLeftTemporaries(fs, this->dataDirectory, settingsFile);
}

// An empty networkManagerRunning ends the test below before it could be called, which would throw.
ConnectionSourceList AppServices::Sources() {
  // The bus is asked at the first start only: every later start has its source.
  const bool offerLive = networkManagerRunning && FirstStartChoicePending(settings) && networkManagerRunning();
  return MakeConnectionSources({fs, system, &logFiles, &journal, pppdLogCandidates, searchJournal, offerLive});
}
