#pragma once
// The Print command of the main window: the printer dialog, then the printout of
// the period shown or of the whole log.
#include <functional>
#include <string>

#include <QPrintDialog>
#include <QWidget>

#include "platform/Progress.h"
#include "platform/RegionalFormats.h"
#include "store/SessionRecord.h"
#include "views/SelectionRange.h"

// No selection and no page range to choose; printing to a file stays, since on a
// machine without a printer the PDF file is the only way to print.
void SetUpPrintDialog(QPrintDialog& dialog);

// A cancelled dialog or a failed printout ends the command silently.
void PrintCommand(QWidget* parent, const SessionTable& table, const SelectionRange& range, Progress& statusBar,
                  const RegionalFormats& formats, const std::function<void(const std::string&)>& showStatusText);
