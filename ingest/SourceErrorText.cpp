#include "ingest/SourceErrorText.h"

std::string SourceErrorText(FileError error) {
  switch (error) {
    case FileError::None: return "";
    case FileError::AccessDenied: return kPermissionDeniedText;
    case FileError::NotFound: return "The pppd log was not found. Choose another source in Options.";
    default: return "The pppd log could not be read.";
  }
}
