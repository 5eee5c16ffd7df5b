/*
 * Puts together the translated messages for a log that cannot be read, wholly or in part.
 */
#include "ingest/SourceErrorText.h"

std::string SourceErrorText(FileError error) {
  switch (error) {
    case FileError::None: return "";
    case FileError::AccessDenied: return Tr("Sources", kPermissionDeniedText);
    case FileError::NotFound: return Tr("Sources", "The pppd log was not found. Choose another source in Options.");
    default: return Tr("Sources", "The pppd log could not be read.");
  }
}

std::string PartlyReadableText(const std::vector<std::string>& parts) {
  std::string list;
  // The separator goes before each part but the first, so "a" and "b" give "a; b".
  for (std::size_t i = 0; i < parts.size(); ++i) list += (i ? "; " : "") + parts[i];
  return Fill(Tr("Sources", "The log is only partly readable; not read: %1"), {list});
}

std::string PartlyReadableMessage(const std::vector<std::string>& parts) {
  // The parts stand between the two sentences, one a line.
  std::string text = Tr("Sources", "Parts of the system log cannot be read, and connections in them are missing:");
  // A carriage return ends the opening sentence and each part, so the closing advice starts on its
  // own line.
  text += '\r';
  for (const std::string& part : parts) text += part + "\r";
  return text + Tr("Sources", "Join the group \"adm\" and log in again, or choose a log file you may read in Options.");
}
