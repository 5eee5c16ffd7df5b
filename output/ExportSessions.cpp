#include "output/ExportSessions.h"

#include "output/SessionsCsv.h"

namespace {

const char* Reason(FileError error) {
  switch (error) {
    case FileError::NotFound: return "The folder does not exist.";
    case FileError::AccessDenied: return "You may not write into that folder.";
    case FileError::NoSpace: return "The disk is full.";
    case FileError::Busy: return "Another program holds the file.";
    default: return "The file could not be written.";
  }
}

}  // namespace

std::string ExportFailedMessage(const std::string& path, FileError error) {
  return "The connections could not be saved as\r" + path + "\r\r" + Reason(error);
}

bool ExportSessions(FileSystem& fs, MessageBoxes& boxes, const std::string& path, const SessionTable& table,
                    const PrintRange& range) {
  const FileError error = fs.WriteFileAtomically(path, SessionsCsv(table, range.first, range.last));
  if (error == FileError::None) return true;
  boxes.Show(ExportFailedMessage(path, error), MessageIcon::Exclamation, MessageButtons::Ok, MessageAnswer::Ok);
  return false;
}
