/*
 * Saves a range of connections as one CSV text and words the outcome for the user. ExportSessions
 * hands the whole text to the file system in a single replacement; on an error the path and a
 * reason go through one message template into a box. The success text is not shown here: it is
 * left to the caller, which also supplies the count.
 */
#include "output/ExportSessions.h"

#include "output/SessionsCsv.h"
#include "platform/Translation.h"

namespace {

// Exists, Other and None share the general sentence, as would a value added to FileError later.
std::string Reason(FileError error) {
  switch (error) {
    case FileError::NotFound: return Tr("Export", "The folder does not exist.");
    case FileError::AccessDenied: return Tr("Export", "You may not write into that folder, or its disk is read-only.");
    case FileError::NoSpace: return Tr("Export", "The disk is full.");
    case FileError::Busy: return Tr("Export", "Another program holds the file.");
    default: return Tr("Export", "The file could not be written.");
  }
}

// The path, then why; %2 is a sentence of its own.
std::string FailedMessage(const std::string& path, const std::string& reason) {
  return Fill(Tr("Export", "The connections could not be saved as\r%1\r\r%2"), {path, reason});
}

}  // namespace

std::string ExportFailedMessage(const std::string& path, FileError error) { return FailedMessage(path, Reason(error)); }

std::string ExportFailedMessage(FileSystem& fs, const std::string& path, FileError error) {
  // The error alone does not tell a missing folder from a file where a folder of
  // the path should be: the file system does.
  if (error == FileError::NotFound && fs.Exists(ParentFolder(path)))
    return FailedMessage(path, Tr("Export", "A part of the path is a file, not a folder."));
  return ExportFailedMessage(path, error);
}

std::string ExportDoneText(const std::string& path, std::int64_t connections) {
  const std::string count = std::to_string(connections);
  // Only exactly 1 takes the singular, so 0 reads "0 connections saved as ...".
  return connections == 1 ? Fill(Tr("Export", "%1 connection saved as %2"), {count, path})
                          : Fill(Tr("Export", "%1 connections saved as %2"), {count, path});
}

bool ExportSessions(FileSystem& fs, MessageBoxes& boxes, const std::string& path, const SessionTable& table,
                    const PrintRange& range, const CsvStyle& style) {
  // An empty range, such as 0..-1, still writes the header line and counts as success.
  const FileError error = fs.WriteFileAtomically(path, SessionsCsv(table, range.first, range.last, style));
  if (error == FileError::None) return true;
  boxes.Show(ExportFailedMessage(fs, path, error), MessageIcon::Exclamation, MessageButtons::Ok, MessageAnswer::Ok);
  return false;
}
