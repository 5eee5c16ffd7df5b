#include "output/ExportForm.h"

namespace {

constexpr const char* kExportSection = "Export";
constexpr const char* kFormKey = "sCsvForm";
constexpr const char* kSpreadsheetWord = "spreadsheet";
constexpr const char* kPlainWord = "plain";

}  // namespace

ExportForm LoadExportForm(SettingsStore& settings) {
  return settings.Read(kExportSection, kFormKey) == kSpreadsheetWord ? ExportForm::Spreadsheet : ExportForm::Plain;
}

void SaveExportForm(SettingsStore& settings, ExportForm form) {
  if (LoadExportForm(settings) == form) return;  // a plain export leaves a file without the key as it was
  settings.Write(kExportSection, kFormKey, form == ExportForm::Spreadsheet ? kSpreadsheetWord : kPlainWord);
}

CsvStyle ExportStyle(ExportForm form, const RegionalFormats& formats) {
  return form == ExportForm::Spreadsheet ? SpreadsheetCsv(formats.DecimalSeparator()) : kPlainCsv;
}
