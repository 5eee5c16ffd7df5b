/*
 * Saves a range of connections as one CSV file and puts the outcome into words. The CSV is built
 * in memory, handed to the file system in a single atomic write, and a failure goes through the
 * message functions into a box. Success shows nothing here: the caller makes its own text with
 * ExportDoneText.
 */
#include "output/ExportSessions.h"

#include "output/SessionsCsv.h"

namespace {

const char* Reason(FileError error) {
  switch (error) {
    case FileError::NotFound: return "The folder does not exist.";
    case FileError::AccessDenied: return "You may not write into that folder, or its disk is read-only.";
    case FileError::NoSpace: return "The disk is full.";
    case FileError::Busy: return "Another program holds the file.";
    // Also takes Exists and Other, which have no more helpful wording.
    default: return "The file could not be written.";
  }
}

}  // namespace

std::string ExportFailedMessage(const std::string& path, FileError error) {
  return "The connections could not be saved as\r" + path + "\r\r" + Reason(error);
}

std::string ExportFailedMessage(FileSystem& fs, const std::string& path, FileError error) {
  const std::string head = "The connections could not be saved as\r" + path + "\r\r";
  // The error alone does not tell a missing folder from a file where a folder of
  // the path should be: the file system does.
  if (error == FileError::NotFound && fs.Exists(ParentFolder(path)))
    return head + "A part of the path is a file, not a folder.";
  // Other errors, and a folder that really is missing, keep the plain reason.
  return ExportFailedMessage(path, error);
}

std::string ExportDoneText(const std::string& path, std::int64_t connections) {
  // Only exactly 1 takes the singular: 0 gives "0 connections saved as ...".
  return std::to_string(connections) + (connections == 1 ? " connection" : " connections") + " saved as " + path;
}

bool ExportSessions(FileSystem& fs, MessageBoxes& boxes, const std::string& path, const SessionTable& table,
                    const PrintRange& range, const CsvStyle& style) {
  // SessionsCsv clips the range to the table, so the range 0 to -1 of an empty table still writes
  // a file with the header line alone.
  const FileError error = fs.WriteFileAtomically(path, SessionsCsv(table, range.first, range.last, style));
  if (error == FileError::None) return true;
  boxes.Show(ExportFailedMessage(fs, path, error), MessageIcon::Exclamation, MessageButtons::Ok, MessageAnswer::Ok);
  return false;
}
