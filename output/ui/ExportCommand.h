#pragma once
// The Export command of the main window: a file dialog for the name, then the
// connections of the period shown (or of the whole log) saved as CSV.
#include <QWidget>
#include <functional>
#include <optional>
#include <string>

#include "platform/FileSystem.h"
#include "platform/MessageBoxes.h"
#include "store/SessionRecord.h"
#include "views/SelectionRange.h"

// Asks for the file to save; nothing when the user cancels.
using ExportFileChooser = std::function<std::optional<std::string>(QWidget* parent)>;

// The standard save dialog, titled "Export Connections", for CSV files.
std::optional<std::string> ChooseExportFile(QWidget* parent);

// A cancelled choice does nothing; a file that cannot be written is reported.
// The words for the status bar when the file was saved; nothing otherwise.
std::optional<std::string> ExportCommand(QWidget* parent, const ExportFileChooser& chooseFile, FileSystem& fs,
                                         MessageBoxes& boxes, const SessionTable& table, const SelectionRange& range);
