/*
 * Brings the printout onto a QPrinter: PrintLog writes to a PagePrinter, which draws on a
 * QtPrinterPage. The PDF variant only prepares a printer and then takes the same path.
 */
#include "output/ui/PrintLogOn.h"

#include <QCoreApplication>

#include "output/PrintLog.h"
#include "platform/qt/gui/QtPrinterPage.h"

bool PrintLogOn(QPrinter& printer, const SessionTable& table, std::int64_t first, std::int64_t last,
                Progress& statusBar, const RegionalFormats& formats) {
  QtPrinterPage page(printer);
  PagePrinter pagePrinter(page);
  PrintLog(pagePrinter, table, first, last, statusBar, formats);
  // PrintLog returns nothing, so the page itself is asked afterwards.
  return page.Ok();
}

bool PrintLogToPdf(const std::string& path, const SessionTable& table, std::int64_t first, std::int64_t last,
                   Progress& statusBar, const RegionalFormats& formats) {
  QPrinter printer(QPrinter::HighResolution);
  // Set explicitly, so a path without ".pdf" still gets a PDF.
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(QString::fromStdString(path));
  // The printout's own title, which the print queue and the PDF's properties show.
  printer.setDocName(QCoreApplication::translate("Print", "Internet Usage Log"));
  return PrintLogOn(printer, table, first, last, statusBar, formats);
}
