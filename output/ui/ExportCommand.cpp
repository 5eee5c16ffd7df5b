#include "output/ui/ExportCommand.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>

#include "output/ExportSessions.h"

namespace {

QString PlainFilter() { return QStringLiteral("CSV files (*.csv)"); }
QString SpreadsheetFilter() { return QStringLiteral("CSV for spreadsheets (*.csv)"); }

}  // namespace

std::optional<ExportChoice> ChooseExportFile(QWidget* parent, ExportForm offered) {
  QFileDialog dialog(parent, QStringLiteral("Export Connections"), QDir::homePath());
  dialog.setObjectName(QStringLiteral("dlgExport"));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setNameFilters({PlainFilter(), SpreadsheetFilter(), QStringLiteral("All files (*)")});
  dialog.selectNameFilter(offered == ExportForm::Spreadsheet ? SpreadsheetFilter() : PlainFilter());
  dialog.setDefaultSuffix(QStringLiteral("csv"));
  dialog.selectFile(QStringLiteral("Connections.csv"));
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return ExportChoice{QFile::encodeName(dialog.selectedFiles().constFirst()).toStdString(),
                      dialog.selectedNameFilter() == SpreadsheetFilter() ? ExportForm::Spreadsheet : ExportForm::Plain};
}

std::optional<std::string> ExportCommand(QWidget* parent, const ExportFileChooser& chooseFile,
                                         const ExportServices& services, const SessionTable& table,
                                         const SelectionRange& range) {
  const std::optional<ExportChoice> choice = chooseFile(parent, LoadExportForm(services.settings));
  if (!choice) return std::nullopt;
  SaveExportForm(services.settings, choice->form);
  const PrintRange saved = ChoosePrintRange(range, table);
  if (!ExportSessions(services.fs, services.boxes, choice->path, table, saved,
                      ExportStyle(choice->form, services.formats)))
    return std::nullopt;
  return ExportDoneText(choice->path, saved.last - saved.first + 1);
}
