#include "platform/qt/QtTranslation.h"

#include <QCoreApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QTranslator>
#include <memory>

#include "platform/Translation.h"

namespace {

std::string TranslateWithQt(const char* context, const char* text) {
  return QCoreApplication::translate(context, text).toStdString();
}

struct Installed {
  QString language;
  std::unique_ptr<QTranslator> program;
  std::unique_ptr<QTranslator> qt;
};

Installed& Current() {
  static Installed installed;
  return installed;
}

}  // namespace

bool InstallTranslations(QCoreApplication& app, const QLocale& locale) {
  Installed& installed = Current();
  for (auto* translator : {installed.program.get(), installed.qt.get()})
    if (translator) QCoreApplication::removeTranslator(translator);
  installed = {};
  InstallTranslation(&TranslateWithQt);

  // The first language the user names that the program speaks wins; English, its own
  // language, needs no catalogue. The catalogue is built into the program, so that no
  // installation can lose it.
  auto program = std::make_unique<QTranslator>();
  QString found;
  for (QString language : locale.uiLanguages()) {
    language.replace(u'-', u'_');
    if (language == u"C" || language.startsWith(u"en")) return false;
    // "de_Latn_AT", then "de_Latn", then "de".
    for (QString name = language; !name.isEmpty() && found.isEmpty(); name = name.section(u'_', 0, -2))
      if (QFile::exists(QStringLiteral(":/i18n/dialtally_%1.qm").arg(name))) found = name;
    if (!found.isEmpty()) break;
  }
  if (found.isEmpty() || !program->load(QStringLiteral(":/i18n/dialtally_%1.qm").arg(found))) return false;
  app.installTranslator(program.get());
  installed.program = std::move(program);
  installed.language = found;
  // Qt's own texts (the buttons of message boxes, the file dialog), where Debian's
  // qt6-translations-l10n is installed.
  auto qt = std::make_unique<QTranslator>();
  if (qt->load(QStringLiteral("qtbase_") + found, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    app.installTranslator(qt.get());
    installed.qt = std::move(qt);
  }
  return true;
}

QString TranslationLanguage() { return Current().language; }
