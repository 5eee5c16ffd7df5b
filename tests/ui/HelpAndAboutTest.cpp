/*
 * Tests how the help file is found by folder and language, whether the topics and links in the
 * real help files hold together, and what the help window and the About box show. The helpers read
 * the help from the source tree and pick out topic numbers with regular expressions, while tests
 * of the search lay out files in a scratch folder. InitHelp, ShowHelpContext, OpenHelpWindow and
 * QuitHelp work on one help window shared by the whole program, so a test that opens it also quits
 * it and waits until it is gone. The installed language is shared too, and EnglishAgain resets it.
 */
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QStringDecoder>
#include <QTest>
#include <memory>

#include "app/ui/AboutBox.h"
#include "app/ui/HelpWindow.h"
#include "platform/linux/SettingsPath.h"
#include "platform/qt/QtTranslation.h"
#include "tests/support/QtTestRegistry.h"
#include "tests/support/TempDir.h"

namespace {

// The help file of the source tree in a language ("" for English), as UTF-8 text; empty
// when it cannot be read or is not valid UTF-8.
QString HelpText(const QString& language = {}) {
  // For "de" this is HELP_DIRECTORY/de/TALLEX.HLP. The macro must be a string literal, since it is
  // joined to "/" by the compiler.
  QFile file(QString::fromStdString(
      HelpFileIn(language.isEmpty() ? std::string(HELP_DIRECTORY) : HELP_DIRECTORY "/" + language.toStdString())));
  if (!file.open(QIODevice::ReadOnly)) return {};
  QStringDecoder utf8(QStringDecoder::Utf8);
  // The type must be QString, not auto: the decoder's call operator returns an object that decodes
  // only when converted, and hasError tells nothing about the text before that.
  const QString text = utf8(file.readAll());
  return utf8.hasError() ? QString() : text;
}

// Gives what the first group captured, so the pattern needs one. Being a set, the result drops
// repeats and the order in the text.
QSet<QString> Matches(const QString& text, const QString& pattern) {
  QSet<QString> found;
  auto it = QRegularExpression(pattern).globalMatch(text);
  while (it.hasNext()) found.insert(it.next().captured(1));
  return found;
}

// Each topic's context number with the topics its text links to, up to the next topic.
QMap<QString, QSet<QString>> LinksByTopic(const QString& help) {
  QMap<QString, QSet<QString>> topics;
  const QRegularExpression anchor(QStringLiteral("<a name=\"(\\d+)\">"));
  auto it = anchor.globalMatch(help);
  QRegularExpressionMatch current;
  // Files the links of the topic begun last, whose text runs from behind its anchor to end. With
  // anchor 10 followed by anchor 20, meeting 20 files the links of 10, and the call after the loop
  // files those of 20.
  const auto close = [&](qsizetype end) {
    // At the first anchor no topic is open yet; links before it belong to none.
    if (!current.hasMatch()) return;
    const QString text = help.mid(current.capturedEnd(), end - current.capturedEnd());
    // A topic without links still gets an entry, with an empty set, so that comparing the keys
    // sees it.
    topics[current.captured(1)] = Matches(text, QStringLiteral("<a href=\"#(\\d+)\">"));
  };
  while (it.hasNext()) {
    const QRegularExpressionMatch next = it.next();
    close(next.capturedStart());
    current = next;
  }
  // No anchor follows the last topic, so the end of the text closes it.
  close(help.size());
  return topics;
}

// Leaves the program in English again, however the test ends.
struct EnglishAgain {
  // Runs on an early return from a failed QVERIFY or QCOMPARE as well, which a call at the end of
  // the test would not.
  ~EnglishAgain() { InstallTranslations(*QCoreApplication::instance(), QLocale::c()); }
};

}  // namespace

class HelpAndAboutTest : public QObject {
  Q_OBJECT

 private slots:
  void helpFileSitsInTheProgramDirectory_data() {
    QTest::addColumn<QString>("directory");
    QTest::addColumn<QString>("path");
    QTest::newRow("folder") << "/opt/tools/log"
                            << "/opt/tools/log/TALLEX.HLP";
    // The root already ends in a slash, and no second one may be added.
    QTest::newRow("root") << "/"
                          << "/TALLEX.HLP";
    // The file name follows the blank directly: the slash before it counts as the folder's end,
    // and the blank itself is kept.
    QTest::newRow("with a slash and blanks") << "/opt/ "
                                             << "/opt/ TALLEX.HLP";
  }
  void helpFileSitsInTheProgramDirectory() {
    QFETCH(QString, directory);
    QFETCH(QString, path);
    QCOMPARE(QString::fromStdString(HelpFileIn(directory.toStdString())), path);
  }

  void helpDirectoryIsTheFirstThatHoldsTheFile() {
    TempDir dir;
    // The copies are added from the last choice to the first, so each step shows the new one
    // winning over those already there. The folders exist from the start, which shows that an
    // empty folder does not count.
    const std::string bin = dir / "bin";
    const std::string share = dir / "share/dialtally";
    QVERIFY(QDir().mkpath(QString::fromStdString(bin)));
    QVERIFY(QDir().mkpath(QString::fromStdString(share)));
    // Only the source tree's copy: that one, as when run from the build folder.
    QCOMPARE(QString::fromStdString(HelpFileIn(HelpDirectory(bin))), QStringLiteral(HELP_FILE));
    // HelpDirectory is told only of bin and has to find the share folder beside it; the comparison
    // also wants the path without "..".
    WriteFile(share + "/TALLEX.HLP", "<html></html>");
    QCOMPARE(HelpDirectory(bin), share);
    // Both folders hold the file now, and the program's own folder goes first.
    WriteFile(bin + "/TALLEX.HLP", "<html></html>");
    QCOMPARE(HelpDirectory(bin), bin);
  }

  void everyLinkOfTheHelpFileLeadsToATopic_data() {
    QTest::addColumn<QString>("language");
    QTest::newRow("English") << "";
    QTest::newRow("German") << "de";
  }
  void everyLinkOfTheHelpFileLeadsToATopic() {
    QFETCH(QString, language);
    const QString help = HelpText(language);
    QVERIFY(!help.isEmpty());
    // QTextBrowser decodes the file by the charset it declares.
    QVERIFY(help.contains(QStringLiteral("<meta charset=\"utf-8\">")));
    // The patterns take only this spelling, a number in double quotes with no other attribute, so
    // the help files have to keep to it.
    const QSet<QString> anchors = Matches(help, QStringLiteral("<a name=\"(\\d+)\">"));
    const QSet<QString> links = Matches(help, QStringLiteral("<a href=\"#(\\d+)\">"));
    // Topic 10 is the index. Asking for it also keeps the loops below from passing on a file in
    // which no anchor was found.
    QVERIFY(anchors.contains(QStringLiteral("10")));
    for (const QString& link : links) QVERIFY2(anchors.contains(link), qPrintable(link));
    // The index leads to every other topic.
    const QString index = help.section(QStringLiteral("<hr>"), 0, 0);
    // The index is the text up to the first rule. Links further down do not count, or a topic
    // reachable only from another topic would pass.
    const QSet<QString> fromIndex = Matches(index, QStringLiteral("<a href=\"#(\\d+)\">"));
    for (const QString& topic : anchors)
      if (topic != QStringLiteral("10")) QVERIFY2(fromIndex.contains(topic), qPrintable(topic));
  }

  // A translation is the English help in other words: the same topics, each linking to the same topics.
  void translatedHelpHasTheTopicsAndLinksOfTheEnglish_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("title");
    // Date notations that the language writes in letters of its own.
    QTest::addColumn<QStringList>("notations");
    // The notations come in pairs, the English one first and the German one after it; the test
    // walks them two at a time.
    QTest::newRow("German") << "de"
                            << "<title>Dialtally-Hilfe</title>"
                            << QStringList{"YYYY-MM-DD",          "JJJJ-MM-TT", "YYYY-MM-DD HH:MM:SS",
                                           "JJJJ-MM-TT HH:MM:SS", "MM-DD",      "MM-TT"};
  }
  void translatedHelpHasTheTopicsAndLinksOfTheEnglish() {
    QFETCH(QString, language);
    QFETCH(QString, title);
    QFETCH(QStringList, notations);
    const QString english = HelpText();
    const QString translated = HelpText(language);
    QVERIFY(!english.isEmpty());
    QVERIFY(!translated.isEmpty());
    QVERIFY(translated.contains(title));
    const QMap<QString, QSet<QString>> expected = LinksByTopic(english);
    const QMap<QString, QSet<QString>> actual = LinksByTopic(translated);
    QVERIFY(expected.contains(QStringLiteral("10")));
    // QMap sorts its keys, so the order of the topics in the file does not matter. With equal
    // keys, the loop over the expected topics covers all the translated ones too.
    QCOMPARE(QStringList(actual.keys()), QStringList(expected.keys()));
    for (auto it = expected.cbegin(); it != expected.cend(); ++it)
      QVERIFY2(actual.value(it.key()) == it.value(), qPrintable(QStringLiteral("topic ") + it.key()));
    // The same file names, INI sections and commands, which are never translated.
    QSet<QString> englishCodes = Matches(english, QStringLiteral("<code>([^<]*)</code>"));
    // The English set is turned into the one expected of the translation: "MM-DD" goes out and
    // "MM-TT" comes in. A notation the English help does not use adds nothing, because remove then
    // returns false.
    for (qsizetype i = 0; i + 1 < notations.size(); i += 2)
      if (englishCodes.remove(notations[i])) englishCodes.insert(notations[i + 1]);
    QCOMPARE(Matches(translated, QStringLiteral("<code>([^<]*)</code>")), englishCodes);
  }

  // Paths relative to a scratch folder; the help directory is "help", a path ending in "/" a folder.
  void helpFileIsThatOfTheLanguage_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("present");
    QTest::addColumn<QString>("expected");
    const QString english = QStringLiteral("help/TALLEX.HLP");
    const QString german = QStringLiteral("help/de/TALLEX.HLP");
    // clang-format off
    QTest::newRow("English")                 << ""      << QStringList{english, german} << english;
    QTest::newRow("German")                  << "de"    << QStringList{english, german} << german;
    QTest::newRow("German help missing")     << "de"    << QStringList{english}         << english;
    // A folder bears the name of the German file, so checking that the path exists is not enough:
    // it has to be a file.
    QTest::newRow("a folder in its place")   << "de"    << QStringList{english, german + "/"} << english;
    // No help for de_AT is present, so the part before the underscore is tried next.
    QTest::newRow("region: the language's")  << "de_AT" << QStringList{english, german} << german;
    // All three are present, and the most specific one wins.
    QTest::newRow("region with its own")     << "de_AT" << QStringList{english, german, "help/de_AT/TALLEX.HLP"}
                                                        << "help/de_AT/TALLEX.HLP";
    QTest::newRow("another language")        << "fr"    << QStringList{english, german} << english;
    // Used as a folder name, "../up" would lead from help to up/TALLEX.HLP, which is there. The
    // English file shows that it was not followed.
    QTest::newRow("no language name")        << "../up" << QStringList{english, "up/TALLEX.HLP"} << english;
    // clang-format on
  }
  void helpFileIsThatOfTheLanguage() {
    QFETCH(QString, language);
    QFETCH(QStringList, present);
    QFETCH(QString, expected);
    TempDir dir;
    for (const QString& path : present) {
      const std::string full = dir / path.toStdString();
      // The slash at the end only tells the two kinds apart: it makes a folder where the file
      // would be.
      if (path.endsWith(u'/')) {
        QVERIFY(QDir().mkpath(QString::fromStdString(full)));
      } else {
        // The parent folder has to be there before the file can be written, and here it differs
        // from row to row.
        QVERIFY(QDir().mkpath(QFileInfo(QString::fromStdString(full)).path()));
        WriteFile(full, "<html></html>");
      }
    }
    QCOMPARE(QString::fromStdString(HelpFileFor(dir / "help", language)),
             QString::fromStdString(dir / expected.toStdString()));
  }

  // The real catalogue and the real help files: the window opens the help of the installed language.
  void helpIndexOpensInTheLanguageOfTheCatalogue_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("germanHelpPresent");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("shown");
    const QString english = QStringLiteral("The main window at a glance");
    const QString german = QStringLiteral("Das Hauptfenster im Überblick");
    // clang-format off
    QTest::newRow("German")              << "de_DE" << "de" << true  << "de/TALLEX.HLP" << german;
    QTest::newRow("German of Austria")   << "de_AT" << "de" << true  << "de/TALLEX.HLP" << german;
    QTest::newRow("English")             << "en_US" << ""   << true  << "TALLEX.HLP"    << english;
    QTest::newRow("no catalogue")        << "fr_FR" << ""   << true  << "TALLEX.HLP"    << english;
    // The program's texts are German here and only the help falls back to English, so the two are
    // decided separately.
    QTest::newRow("German help missing") << "de_DE" << "de" << false << "TALLEX.HLP"    << english;
    // clang-format on
  }
  void helpIndexOpensInTheLanguageOfTheCatalogue() {
    QFETCH(QString, locale);
    QFETCH(QString, language);
    QFETCH(bool, germanHelpPresent);
    QFETCH(QString, path);
    QFETCH(QString, shown);
    // Stands before the first check, so that a failure of any of them still ends in English.
    const EnglishAgain english;
    QCOMPARE(InstallTranslations(*QCoreApplication::instance(), QLocale(locale)), !language.isEmpty());
    QCOMPARE(TranslationLanguage(), language);

    TempDir dir;
    // The real text goes into a scratch folder, where the German file can be left out.
    WriteFile(dir / "TALLEX.HLP", HelpText().toStdString());
    if (germanHelpPresent) {
      QVERIFY(QDir().mkpath(QString::fromStdString(dir / "de")));
      WriteFile(dir / "de/TALLEX.HLP", HelpText(QStringLiteral("de")).toStdString());
    }
    QWidget owner;
    owner.show();
    InitHelp(&owner, dir.path());
    QCOMPARE(QString::fromStdString(HelpFilePath()), QString::fromStdString(dir / path.toStdString()));

    ShowHelpContext(kHelpIndexContext);
    HelpWindow* window = OpenHelpWindow();
    QVERIFY(window);
    // The topic number is the fragment of the page's address, so the index shows as "10".
    QCOMPARE(window->Browser()->source().fragment(), QStringLiteral("10"));
    // The umlauts as the file writes them: the window read it as UTF-8.
    QVERIFY2(window->Browser()->toPlainText().contains(shown), qPrintable(window->Browser()->toPlainText().left(200)));
    QuitHelp();
    // The window goes away only once events are processed, so this waits for it; the next test
    // that uses the help must find none open.
    QTRY_VERIFY(!OpenHelpWindow());
  }

  // The settings file lies under the XDG configuration folder, as the help says.
  void helpNamesTheSettingsFileByItsFolder() {
    QVERIFY(HelpText().contains(QStringLiteral("<code>$XDG_CONFIG_HOME/Tallexer/Tallexer.ini</code>")));
    // GenericConfigLocation follows XDG_CONFIG_HOME, so this also holds where the variable points
    // to another folder.
    QCOMPARE(QString::fromStdString(DefaultSettingsPath()),
             QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                 QStringLiteral("/Tallexer/Tallexer.ini"));
  }

  void helpIndexOpensOneWindowAtTopicTenAndQuitHelpClosesIt() {
    QWidget owner;
    owner.show();
    TempDir dir;
    WriteFile(dir / "TALLEX.HLP", HelpText().toStdString());
    InitHelp(&owner, dir.path());
    QCOMPARE(HelpFilePath(), dir / "TALLEX.HLP");
    // InitHelp only remembers where the help lies; no window exists until a topic is asked for.
    QVERIFY(!OpenHelpWindow());

    ShowHelpContext(kHelpIndexContext);
    HelpWindow* window = OpenHelpWindow();
    QVERIFY(window);
    QVERIFY(window->isVisible());
    QCOMPARE(window->Browser()->source().fragment(), QStringLiteral("10"));
    QVERIFY(window->Browser()->toPlainText().contains(QStringLiteral("Dialtally Help: Index")));

    // Going to another topic first makes the fragment "10" below proof of a move back, not a
    // leftover of the first call.
    ShowHelpContext(140);
    ShowHelpContext(kHelpIndexContext);  // the same window, at the index again
    QCOMPARE(OpenHelpWindow(), window);
    QCOMPARE(window->Browser()->source().fragment(), QStringLiteral("10"));

    QuitHelp();
    // QuitHelp hides the window at once but has not deleted it yet. The pointer may be used only
    // here, before the wait below lets the deletion happen.
    QVERIFY(!window->isVisible());
    QTRY_VERIFY(!OpenHelpWindow());
    QuitHelp();  // nothing open: nothing to do
  }

  void aMissingHelpFileIsReportedInTheHelpWindow() {
    TempDir dir;
    // Built directly rather than through InitHelp, on a path in a fresh folder that holds no file.
    HelpWindow window(nullptr, QString::fromStdString(dir / "TALLEX.HLP"));
    window.ShowTopic(kHelpIndexContext);
    QVERIFY(window.isVisible());
    // The message is compared in English, so no other catalogue may still be installed when this
    // test runs.
    QVERIFY(window.Browser()->toPlainText().contains(QStringLiteral("could not be found")));
  }

  void aboutBoxShowsNameVersionAndRevision() {
    AboutBox about;
    // These texts are the English ones as well, and depend on the tests before leaving no
    // translation behind.
    QCOMPARE(about.windowTitle(), QStringLiteral("About Dialtally"));
    QCOMPARE(about.size(), QSize(310, 194));
    QCOMPARE(about.nameLabel->text(), QStringLiteral("Dialtally 1.70"));
    QVERIFY(about.nameLabel->font().bold());
    QCOMPARE(about.revisionLabel->text(), QStringLiteral("c"));
    QCOMPARE(about.okButton->text(), QStringLiteral("OK"));
    QVERIFY(about.okButton->isDefault());
    QCOMPARE(about.iconPicture->pixmap().size(), QSize(32, 32));
    QVERIFY(!(about.windowFlags() & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(about.windowFlags() & Qt::WindowSystemMenuHint));
  }

  void escapeAndOkCloseTheAboutBox_data() {
    QTest::addColumn<int>("key");
    QTest::newRow("Esc") << int(Qt::Key_Escape);
    QTest::newRow("Enter") << int(Qt::Key_Return);
  }
  void escapeAndOkCloseTheAboutBox() {
    QFETCH(int, key);
    AboutBox about;
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    // The key goes to the dialog itself: QDialog rejects on Escape, and on Return it clicks its
    // default button, which is OK.
    QTest::keyClick(&about, static_cast<Qt::Key>(key));
    // Checked without waiting, as the box has to close while the key is being handled.
    QVERIFY(!about.isVisible());
  }
};

REGISTER_QT_TEST(HelpAndAboutTest)
#include "HelpAndAboutTest.moc"
