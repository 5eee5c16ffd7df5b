/*
 * Asks for a printer and its settings, then prints the rows ChoosePrintRange picks. The dialog
 * works directly on the QPrinter that is later printed on, so what the user sets there needs no
 * copying.
 */
#include "output/ui/PrintCommand.h"

#include <QPrinter>

#include "output/PrintRange.h"
#include "output/ui/PrintLogOn.h"

void SetUpPrintDialog(QPrintDialog& dialog) {
  // setOptions replaces the whole set, so options not listed here are switched off.
  dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize |
                    QAbstractPrintDialog::PrintCollateCopies);
}

void PrintCommand(QWidget* parent, const SessionTable& table, const SelectionRange& range, Progress& statusBar,
                  const RegionalFormats& formats, const std::function<void(const std::string&)>& showStatusText) {
  QPrinter printer(QPrinter::HighResolution);
  QPrintDialog dialog(&printer, parent);
  SetUpPrintDialog(dialog);
  if (dialog.exec() != QDialog::Accepted) return;
  // The callback may be empty; calling an empty std::function would throw.
  if (showStatusText) showStatusText("Printing Log...");
  const PrintRange r = ChoosePrintRange(range, table);
  PrintLogOn(printer, table, r.first, r.last, statusBar, formats);
}
