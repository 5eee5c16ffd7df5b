#pragma once
// The Export command of the main window: a file dialog for the name and the form,
// then the connections of the period shown (or of the whole log) saved as CSV.
#include <QWidget>
#include <functional>
#include <optional>
#include <string>

#include "output/ExportForm.h"
#include "platform/FileSystem.h"
#include "platform/MessageBoxes.h"
#include "platform/RegionalFormats.h"
#include "platform/SettingsStore.h"
#include "store/SessionRecord.h"
#include "views/SelectionRange.h"

// The file to save and the form it is saved in.
struct ExportChoice {
  std::string path;
  ExportForm form = ExportForm::Plain;
};

// Asks for the file to save, the offered form chosen at first; nothing when the
// user cancels.
using ExportFileChooser = std::function<std::optional<ExportChoice>(QWidget* parent, ExportForm offered)>;

// The standard save dialog, titled "Export Connections"; its file types are the
// two forms of CSV.
std::optional<ExportChoice> ChooseExportFile(QWidget* parent, ExportForm offered);

struct ExportServices {
  FileSystem& fs;
  MessageBoxes& boxes;
  SettingsStore& settings;  // where the chosen form is remembered
  const RegionalFormats& formats;
};

// Offers the form chosen last. A cancelled choice does nothing; a file that cannot
// be written is reported. The words for the status bar when the file was saved;
// nothing otherwise.
std::optional<std::string> ExportCommand(QWidget* parent, const ExportFileChooser& chooseFile,
                                         const ExportServices& services, const SessionTable& table,
                                         const SelectionRange& range);
