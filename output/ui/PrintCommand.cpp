/*
 * The dialog puts the user's choices into the same QPrinter that PrintLogOn then prints on, which
 * is how they reach the printout.
 */
#include "output/ui/PrintCommand.h"

#include <QCoreApplication>
#include <QPrinter>

#include "output/PrintRange.h"
#include "output/ui/PrintLogOn.h"

void SetUpPrintDialog(QPrintDialog& dialog) {
  // This replaces the whole set of options, so whatever is not named here is off.
  dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize |
                    QAbstractPrintDialog::PrintCollateCopies);
}

void PrintCommand(QWidget* parent, const SessionTable& table, const SelectionRange& range, Progress& statusBar,
                  const RegionalFormats& formats, const std::function<void(const std::string&)>& showStatusText) {
  QPrinter printer(QPrinter::HighResolution);
  QPrintDialog dialog(&printer, parent);
  SetUpPrintDialog(dialog);
  if (dialog.exec() != QDialog::Accepted) return;
  // An empty function is allowed; calling one would throw.
  if (showStatusText) showStatusText(QCoreApplication::translate("PrintCommand", "Printing Log...").toStdString());
  const PrintRange r = ChoosePrintRange(range, table);
  PrintLogOn(printer, table, r.first, r.last, statusBar, formats);
}
