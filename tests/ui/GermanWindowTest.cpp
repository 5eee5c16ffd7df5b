// The window in German, as LANGUAGE=de starts it (ctest's ui_tests_german).
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QRegularExpression>
#include <QTimer>

#include "CaptionWalk.h"
#include "WhileOpen.h"
#include "WindowFixture.h"
#include "app/ui/AboutBox.h"
#include "app/ui/HelpWindow.h"
#include "platform/Translation.h"
#include "platform/qt/QtTranslation.h"
#include "tests/support/QtTestRegistry.h"

namespace {

// Every caption of the window, its menus, its settings dialogs and its About box.
QList<Caption> EveryCaption() {
  // The window is built afresh on each call, so its captions are in the language of the catalogue
  // installed at that moment.
  WindowFixture f;
  f.WriteAdapter("1");
  // A fixture that fails to start gives an empty list. noEnglishCaptionIsLeft notices this in
  // English by isEmpty and in German by the comparison of owners.
  if (!f.SimulateDriverLog(3) || !f.Start()) return {};
  QList<Caption> captions = CaptionsOf(f.window());
  for (const char* item : kDialogItems) {
    const bool opened = WhileOpen<QDialog>(f.window(), item, [&](QDialog& dialog) {
      // The menu item goes in front of the owner, so that equal widget names in two dialogs stay
      // apart in the failure message.
      for (const Caption& c : CaptionsOf(dialog))
        captions.append({QLatin1String(item) + QLatin1Char('/') + c.owner, c.text});
    });
    // One dialog that does not open discards the whole list, so a partial walk cannot pass for a
    // complete one.
    if (!opened) return {};
  }
  AboutBox about(&f.window());
  for (const Caption& c : CaptionsOf(about)) captions.append({QStringLiteral("about/") + c.owner, c.text});
  return captions;
}

// Texts that are the same in both languages: the program's name, units, numbers, words
// German shares, and the names of days and months, which come from the locale.
bool SameInBothLanguages(const QString& text) {
  // Two letters in a row make a word. "5 MB" loses "MB" and leaves "5 ", which has no match and
  // counts as the same in both languages; "OK, Cancel" leaves ", Cancel", which matches and does
  // not.
  static const QRegularExpression kLetters(QStringLiteral("[A-Za-z]{2,}"));
  static const QStringList kSame = [] {
    QStringList same = {QStringLiteral("Dialtally"), QStringLiteral("Mb"),     QStringLiteral("MB"),
                        QStringLiteral("GB"),        QStringLiteral("MiB"),    QStringLiteral("GiB"),
                        QStringLiteral("min"),       QStringLiteral("Minute"), QStringLiteral("OK"),
                        QStringLiteral("Revision")};
    // NetworkManager's name, and "live", which German says so too.
    same << QStringLiteral("NetworkManager (live)");
    // The list is built once, at the first call, so these names are those of the default locale at
    // that time.
    for (int i = 1; i <= 12; ++i) same << QLocale().monthName(i) << QLocale().monthName(i, QLocale::ShortFormat);
    for (int i = 1; i <= 7; ++i) same << QLocale().dayName(i);
    return same;
  }();
  QString rest = text;
  // The removal is case-sensitive and also works inside longer words, so a very short entry in
  // kSame would excuse more captions than the one it was added for.
  for (const QString& word : kSame) rest.remove(word);
  return !kLetters.match(rest).hasMatch();
}

}  // namespace

// The tests switch the catalogue of the whole program and Qt Test runs them in the order declared
// here. everyAccessKeyHasOneOwner needs German installed, so a test that ends in another language
// must come after it.
class GermanWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    // The test program installed the catalogue of the environment's language, as the program does.
    QVERIFY2(QLocale::system().uiLanguages().value(0).startsWith(QLatin1String("de")),
             qPrintable(QLocale::system().uiLanguages().join(' ')));
    QCOMPARE(TranslationLanguage(), QStringLiteral("de"));
  }

  void noEnglishCaptionIsLeft() {
    // False is the success here: English has no catalogue to install, its texts are those in the
    // code.
    QVERIFY(!InstallTranslations(*qApp, QLocale(QLocale::English, QLocale::UnitedStates)));
    const QList<Caption> english = EveryCaption();
    QVERIFY(InstallTranslations(*qApp, QLocale::system()));
    const QList<Caption> german = EveryCaption();
    QVERIFY(!english.isEmpty());
    QStringList owners[2];
    for (const Caption& c : english) owners[0] << c.owner;
    for (const Caption& c : german) owners[1] << c.owner;
    // The loop below pairs the captions by index, which is valid only when both walks met the same
    // owners in the same order.
    QCOMPARE(owners[1], owners[0]);
    QStringList left;
    for (qsizetype i = 0; i < english.size(); ++i)
      if (german[i].text == english[i].text && !SameInBothLanguages(english[i].text))
        left << english[i].owner + QLatin1String(": ") + english[i].text;
    QVERIFY2(left.isEmpty(), qPrintable(left.join('\n')));
  }

  void everyAccessKeyHasOneOwner() {
    WindowFixture f;
    f.WriteAdapter("1");
    QVERIFY(f.Start());
    // The outer key is the scope, the inner one the access key, and the list holds its owners. The
    // same key in two scopes is no clash.
    QMap<QString, QMap<QString, QStringList>> scopes = AccessKeysOf(f.window());
    for (const char* item : kDialogItems)
      QVERIFY(WhileOpen<QDialog>(f.window(), item, [&](QDialog& dialog) {
        const auto keys = AccessKeysOf(dialog);
        // The item's name keeps a dialog's scopes apart from the window's; under an equal name the
        // assignment would replace the scope already there.
        for (auto it = keys.cbegin(); it != keys.cend(); ++it)
          scopes[QLatin1String(item) + ' ' + it.key()] = it.value();
      }));
    AboutBox about(&f.window());
    HelpWindow help(&f.window(), QStringLiteral(HELP_FILE));
    for (QWidget* other : {static_cast<QWidget*>(&about), static_cast<QWidget*>(&help)}) {
      const auto keys = AccessKeysOf(*other);
      for (auto it = keys.cbegin(); it != keys.cend(); ++it) scopes[other->objectName() + ' ' + it.key()] = it.value();
    }
    QStringList shared;
    qsizetype keys = 0;
    for (auto scope = scopes.cbegin(); scope != scopes.cend(); ++scope)
      for (auto it = scope.value().cbegin(); it != scope.value().cend(); ++it) {
        ++keys;
        if (it.value().size() > 1)
          shared << scope.key() + QLatin1String(", ") + it.key() + ": " + it.value().join(", ");
      }
    QVERIFY2(shared.isEmpty(), qPrintable(shared.join('\n')));
    QVERIFY(keys > 20);  // the walk found the window's, the menus' and the dialogs' keys
  }

  void aTextTheCatalogueLacksStaysEnglish() {
    // Both ways to a translation, the program's own Tr and Qt's translate, must hand back the
    // source text.
    QCOMPARE(Tr("NoSuchContext", "A text no catalogue holds"), std::string("A text no catalogue holds"));
    QCOMPARE(QCoreApplication::translate("NoSuchContext", "Another"), QStringLiteral("Another"));
  }

  // The first language the user names that the program has, English included, wins.
  void theFirstLanguageNamedWins_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("language");
    QTest::newRow("German") << "de_DE"
                            << "de";
    QTest::newRow("Austrian German") << "de_AT"
                                     << "de";
    QTest::newRow("English") << "en_GB"
                             << "";
    QTest::newRow("a language without a catalogue") << "fr_FR"
                                                    << "";
  }
  void theFirstLanguageNamedWins() {
    QFETCH(QString, locale);
    QFETCH(QString, language);
    // For "fr_FR" the result is false and the language empty, although the rows before it
    // installed German: each call also has to undo the one before.
    QCOMPARE(InstallTranslations(*qApp, QLocale(locale)), !language.isEmpty());
    QCOMPARE(TranslationLanguage(), language);
    QCOMPARE(QCoreApplication::translate("Messages", "Log Cleared.") == QLatin1String("Log Cleared."),
             language.isEmpty());
  }

  // The last row above leaves the program without a catalogue, so the environment's language is
  // put back.
  void cleanupTestCase() { InstallTranslations(*qApp, QLocale::system()); }
};

REGISTER_QT_TEST_ON_REQUEST(GermanWindowTest)
#include "GermanWindowTest.moc"
