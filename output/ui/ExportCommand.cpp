#include "output/ui/ExportCommand.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>

#include "output/ExportSessions.h"

std::optional<std::string> ChooseExportFile(QWidget* parent) {
  QFileDialog dialog(parent, QStringLiteral("Export Connections"), QDir::homePath());
  dialog.setObjectName(QStringLiteral("dlgExport"));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setNameFilters({QStringLiteral("CSV files (*.csv)"), QStringLiteral("All files (*)")});
  dialog.setDefaultSuffix(QStringLiteral("csv"));
  dialog.selectFile(QStringLiteral("Connections.csv"));
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return QFile::encodeName(dialog.selectedFiles().constFirst()).toStdString();
}

std::optional<std::string> ExportCommand(QWidget* parent, const ExportFileChooser& chooseFile, FileSystem& fs,
                                         MessageBoxes& boxes, const SessionTable& table, const SelectionRange& range) {
  const std::optional<std::string> path = chooseFile(parent);
  if (!path) return std::nullopt;
  const PrintRange saved = ChoosePrintRange(range, table);
  if (!ExportSessions(fs, boxes, *path, table, saved)) return std::nullopt;
  return ExportDoneText(*path, saved.last - saved.first + 1);
}
