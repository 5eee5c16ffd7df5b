#pragma once
// The program's catalogue and Qt's own for the user's language, installed into the
// application and behind Tr() of the core.
#include <QLocale>

class QCoreApplication;

// Installs the catalogues of the first of the locale's UI languages (LANGUAGE, then
// LC_ALL, LC_MESSAGES and LANG for the system locale) that the program has; gives false,
// and leaves every text in English, when it has none. Installing again replaces what
// an earlier call installed.
bool InstallTranslations(QCoreApplication& app, const QLocale& locale);

// The language of the catalogue installed last ("de"), or an empty text for English:
// the help file and other translated files are chosen by it.
QString TranslationLanguage();
