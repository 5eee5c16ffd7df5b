/*
 * Turns the chosen export form into a settings word and back, and into the CSV style that the
 * writing code takes.
 */
#include "output/ExportForm.h"

#include "platform/SettingsKeys.h"

namespace {

constexpr const char* kSpreadsheetWord = "spreadsheet";
constexpr const char* kPlainWord = "plain";

}  // namespace

ExportForm LoadExportForm(SettingsStore& settings) {
  // Only an exact match gives Spreadsheet, so any other stored text falls back to Plain.
  return settings.Read(kExportSection, kCsvFormKey) == kSpreadsheetWord ? ExportForm::Spreadsheet : ExportForm::Plain;
}

void SaveExportForm(SettingsStore& settings, ExportForm form) {
  if (LoadExportForm(settings) == form) return;  // a plain export leaves a file without the key as it was
  settings.Write(kExportSection, kCsvFormKey, form == ExportForm::Spreadsheet ? kSpreadsheetWord : kPlainWord);
}

CsvStyle ExportStyle(ExportForm form, const RegionalFormats& formats) {
  // Only the spreadsheet form depends on the regional formats; the plain one ignores them.
  return form == ExportForm::Spreadsheet ? SpreadsheetCsv(formats.DecimalSeparator()) : kPlainCsv;
}
