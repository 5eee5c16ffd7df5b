#pragma once
// Which CSV File, Export saves: the plain one, or the form the spreadsheet of the
// user's locale opens. The last one chosen is offered again, also after a restart.
#include "output/CsvStyle.h"
#include "platform/RegionalFormats.h"
#include "platform/SettingsStore.h"

enum class ExportForm { Plain, Spreadsheet };

// The form chosen last; Plain when none was, or the stored word is unknown.
ExportForm LoadExportForm(SettingsStore& settings);
// Stores the choice when it differs from the stored one. A store that cannot be
// written only forgets it: the export itself does not depend on it.
void SaveExportForm(SettingsStore& settings, ExportForm form);

CsvStyle ExportStyle(ExportForm form, const RegionalFormats& formats);
