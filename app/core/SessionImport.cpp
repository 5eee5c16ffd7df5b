// The import from the source of connections the settings choose.
#include "app/core/LogSession.h"

ImportResult LogSession::Import() {
  source_ = LoadConnectionSource(settings_);
  ImportResult imported = sources_.Find(source_.key).Import(source_);
  sourceError_ = imported.sourceError;
  // Parts count where the rest was read; a log not read at all is told as such.
  unreadableParts_ = imported.sourceError == FileError::None ? imported.unreadableParts : std::vector<std::string>{};
  return imported;
}
