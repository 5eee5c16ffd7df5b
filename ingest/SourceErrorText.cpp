/*
 * Words the messages shown when pppd's log cannot be read, wholly or in part; no error gives an
 * empty text.
 */
#include "ingest/SourceErrorText.h"

std::string SourceErrorText(FileError error) {
  switch (error) {
    case FileError::None: return "";
    case FileError::AccessDenied: return kPermissionDeniedText;
    case FileError::NotFound: return "The pppd log was not found. Choose another source in Options.";
    default: return "The pppd log could not be read.";
  }
}

std::string PartlyReadableText(const std::vector<std::string>& parts) {
  std::string text = "The log is only partly readable; not read: ";
  // The separator goes before every part but the first, so none trails.
  for (std::size_t i = 0; i < parts.size(); ++i) text += (i ? "; " : "") + parts[i];
  return text;
}

std::string PartlyReadableMessage(const std::vector<std::string>& parts) {
  // Every part ends its own line, the last included, so the advice starts on a new one.
  std::string text = "Parts of the system log cannot be read, and connections in them are missing:\r";
  for (const std::string& part : parts) text += part + "\r";
  return text + "Join the group \"adm\" and log in again, or choose a log file you may read in Options.";
}
