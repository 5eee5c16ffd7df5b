// The source of the connections: chosen at the first start by what the list finds
// on this system, and shown on the logging indicator.
#include "app/core/LoggingIndicator.h"
#include "app/core/MainWindowPresenter.h"
#include "ingest/ConnectionSourceSettings.h"
#include "ingest/live/LiveSource.h"
#include "platform/SettingsKeys.h"
#include "platform/Translation.h"

void MainWindowPresenter::ChooseSourceAtFirstStart() {
  if (!FirstStartChoicePending(settings_)) return;
  // The first source found, in the list's order; the default needs no storing.
  for (const auto& source : sources_) {
    const std::optional<FoundSource> found = source->Find();
    if (!found) continue;
    if (source.get() == &sources_.Default()) return;
    // An offer declined leaves the default; the first start is over all the same.
    if (!found->question.empty() && messages_.Show(found->question, MessageIcon::Question, MessageButtons::OkCancel,
                                                   MessageAnswer::Ok) != MessageAnswer::Ok)
      return;
    SaveConnectionSource(settings_,
                         {source->Key(), found->logFile.empty() ? kDefaultPppdLogFile : found->logFile, true});
    sourceChosenText_ = found->text;
    return;
  }
}

bool FirstStartChoicePending(SettingsStore& settings) {
  return !LoadConnectionSource(settings).chosen && !settings.Read(kStateSection, kFirstStartKey);
}

bool MainWindowPresenter::ShowSourceState() {
  const ConnectionSource& source = sources_.Find(LoadConnectionSource(settings_).key);
  if (source.Key() == std::string_view(kLiveSourceKey)) {
    ShowRecorderState();
    return true;
  }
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

void MainWindowPresenter::ShowRecorderState() {
  // A try of the recorder's lock, without waiting: cheap enough for every tick.
  const bool running = IsRecorderRunning(fs_, system_.ProgramDirectory());
  recorderShown_ = running;
  if (loggingIndicator_) DrawRecorderState(*loggingIndicator_, running);
  // The command stays: it tells how to start or stop the recorder instead of switching.
  view_.EnableLoggingCommand(true, Tr("Sources", running ? kRecorderRunningText : kRecorderStoppedText));
  view_.ShowLoggingCommand(running);
  loggingOn_ = running;
}

bool MainWindowPresenter::ExplainRecorder() {
  if (LoadConnectionSource(settings_).key != kLiveSourceKey) return false;
  ShowRecorderState();
  messages_.Show(Tr("Sources", *recorderShown_ ? kRecorderRunningText : kRecorderStoppedText), MessageIcon::Information,
                 MessageButtons::Ok, MessageAnswer::Ok);
  return true;
}
