// The source of the connections: chosen at the first start by what the list finds
// on this system, and shown on the logging indicator.
#include "app/core/LoggingIndicator.h"
#include "app/core/MainWindowPresenter.h"
#include "ingest/ConnectionSourceSettings.h"
#include "platform/SettingsKeys.h"
#include "platform/Translation.h"

void MainWindowPresenter::ChooseSourceAtFirstStart() {
  if (LoadConnectionSource(settings_).chosen || settings_.Read(kStateSection, kFirstStartKey)) return;
  // The first source found, in the list's order; the default needs no storing.
  for (const auto& source : sources_) {
    const std::optional<FoundSource> found = source->Find();
    if (!found) continue;
    if (source.get() == &sources_.Default()) return;
    SaveConnectionSource(settings_,
                         {source->Key(), found->logFile.empty() ? kDefaultPppdLogFile : found->logFile, true});
    sourceChosenText_ = found->text;
    return;
  }
}

bool MainWindowPresenter::ShowSourceState() {
  const ConnectionSource& source = sources_.Find(LoadConnectionSource(settings_).key);
  if (source.HasLoggingSwitch()) {
    view_.EnableLoggingCommand(true, "");
    return false;
  }
  const SourceState state = session_.SourceError() != FileError::None ? SourceState::Unreadable
                            : !session_.UnreadableParts().empty()     ? SourceState::PartlyReadable
                                                                      : SourceState::Readable;
  if (loggingIndicator_) DrawSourceState(*loggingIndicator_, state);
  view_.EnableLoggingCommand(false, Tr("Sources", source.WhyNoLoggingSwitch()));
  loggingOn_ = false;
  return true;
}
