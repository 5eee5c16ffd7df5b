/*
 * Takes an export from the file dialog to the words for the status bar. The chooser is passed in,
 * so ExportCommand works with any function that yields a path and a form; ChooseExportFile is the
 * one built on Qt's dialog. The range is worked out once, then used both for the file and for the
 * count.
 */
#include "output/ui/ExportCommand.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <algorithm>

#include "output/ExportSessions.h"

namespace {

// The dialog gives back the chosen filter's text, so both are made by these alone.
QString PlainFilter() { return QCoreApplication::translate("ExportCommand", "CSV files (*.csv)"); }
// Must differ from PlainFilter's text in every translation, since the chosen form is told by
// comparing this text alone.
QString SpreadsheetFilter() { return QCoreApplication::translate("ExportCommand", "CSV for spreadsheets (*.csv)"); }

}  // namespace

std::optional<ExportChoice> ChooseExportFile(QWidget* parent, ExportForm offered) {
  QFileDialog dialog(parent, QCoreApplication::translate("ExportCommand", "Export Connections"), QDir::homePath());
  dialog.setObjectName(QStringLiteral("dlgExport"));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setNameFilters(
      {PlainFilter(), SpreadsheetFilter(), QCoreApplication::translate("ExportCommand", "All files (*)")});
  dialog.selectNameFilter(offered == ExportForm::Spreadsheet ? SpreadsheetFilter() : PlainFilter());
  // A name typed without a suffix gets one: "Log" becomes "Log.csv".
  dialog.setDefaultSuffix(QStringLiteral("csv"));
  dialog.selectFile(QStringLiteral("Connections.csv"));
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  // The path is turned into bytes in the encoding Qt uses for file names. "All files" is not the
  // spreadsheet filter, so it gives the plain form.
  return ExportChoice{QFile::encodeName(dialog.selectedFiles().constFirst()).toStdString(),
                      dialog.selectedNameFilter() == SpreadsheetFilter() ? ExportForm::Spreadsheet : ExportForm::Plain};
}

std::optional<std::string> ExportCommand(QWidget* parent, const ExportFileChooser& chooseFile,
                                         const ExportServices& services, const SessionTable& table,
                                         const SelectionRange& range) {
  const std::optional<ExportChoice> choice = chooseFile(parent, LoadExportForm(services.settings));
  if (!choice) return std::nullopt;
  // Stored before the export, so the choice is remembered even when the file cannot be written.
  SaveExportForm(services.settings, choice->form);
  const PrintRange saved = ChoosePrintRange(range, table);
  if (!ExportSessions(services.fs, services.boxes, choice->path, table, saved,
                      ExportStyle(choice->form, services.formats)))
    return std::nullopt;
  // The file leaves out the connections the user took out; so does the count.
  std::int64_t counted = 0;
  // With rows 0..4 and two of them taken out, the count is 3; an empty range gives 0.
  for (std::int64_t row = std::max<std::int64_t>(saved.first, 0); row <= saved.last; ++row)
    counted += IsCounted(table[static_cast<std::size_t>(row)]);
  return ExportDoneText(choice->path, counted);
}
