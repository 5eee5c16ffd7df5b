/*
 * Checks where the help file is looked for, whether its links hold together, how the help window
 * opens and closes, and what the about box shows. HelpText reads the file named by HELP_FILE and
 * Matches picks topic numbers out of it; the directory tests work in temporary folders instead.
 * InitHelp has to set the folder before ShowHelpContext opens a window, and OpenHelpWindow tells
 * whether one is there. That window outlives a single call, so the test that opens it also quits
 * it.
 */
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QTest>
#include <memory>

#include "app/ui/AboutBox.h"
#include "app/ui/HelpWindow.h"
#include "platform/linux/SettingsPath.h"
#include "tests/support/QtTestRegistry.h"
#include "tests/support/TempDir.h"

namespace {

QString HelpText() {
  QFile file(QStringLiteral(HELP_FILE));
  // An unreadable file gives an empty text, which the link test rejects first, because its loops
  // would pass with nothing to walk over.
  if (!file.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(file.readAll());
}

// Gathers the distinct texts of the first capture group, so the pattern needs one: the link
// pattern turns <a href="#140"> into 140. A topic linked twice counts once.
QSet<QString> Matches(const QString& text, const QString& pattern) {
  QSet<QString> found;
  auto it = QRegularExpression(pattern).globalMatch(text);
  while (it.hasNext()) found.insert(it.next().captured(1));
  return found;
}

}  // namespace

class HelpAndAboutTest : public QObject {
  Q_OBJECT

 private slots:
  void helpFileSitsInTheProgramDirectory_data() {
    QTest::addColumn<QString>("directory");
    QTest::addColumn<QString>("path");
    QTest::newRow("folder") << "/opt/tools/log"
                            << "/opt/tools/log/TALLEX.HLP";
    // The root already ends in a slash, so a second one must not be added.
    QTest::newRow("root") << "/"
                          << "/TALLEX.HLP";
    // The blank after the slash stays, and the file name follows it directly.
    QTest::newRow("with a slash and blanks") << "/opt/ "
                                             << "/opt/ TALLEX.HLP";
  }
  void helpFileSitsInTheProgramDirectory() {
    QFETCH(QString, directory);
    QFETCH(QString, path);
    QCOMPARE(QString::fromStdString(HelpFileIn(directory.toStdString())), path);
  }

  // The copies are added from the last choice to the first, so each step shows that the new one
  // wins while the earlier ones still exist.
  void helpDirectoryIsTheFirstThatHoldsTheFile() {
    TempDir dir;
    const std::string bin = dir / "bin";
    const std::string share = dir / "share/dialtally";
    // Both folders exist but are empty: a folder counts only when it holds the file.
    QVERIFY(QDir().mkpath(QString::fromStdString(bin)));
    QVERIFY(QDir().mkpath(QString::fromStdString(share)));
    // Only the source tree's copy: that one, as when run from the build folder.
    QCOMPARE(QString::fromStdString(HelpFileIn(HelpDirectory(bin))), QStringLiteral(HELP_FILE));
    WriteFile(share + "/TALLEX.HLP", "<html></html>");
    QCOMPARE(HelpDirectory(bin), share);
    WriteFile(bin + "/TALLEX.HLP", "<html></html>");
    QCOMPARE(HelpDirectory(bin), bin);
  }

  void everyLinkOfTheHelpFileLeadsToATopic() {
    const QString help = HelpText();
    QVERIFY(!help.isEmpty());
    // The patterns take tags written exactly so; an anchor or link with further attributes would
    // not be collected.
    const QSet<QString> anchors = Matches(help, QStringLiteral("<a name=\"(\\d+)\">"));
    const QSet<QString> links = Matches(help, QStringLiteral("<a href=\"#(\\d+)\">"));
    QVERIFY(anchors.contains(QStringLiteral("10")));
    for (const QString& link : links) QVERIFY2(anchors.contains(link), qPrintable(link));
    // The index leads to every other topic.
    const QString index = help.section(QStringLiteral("<hr>"), 0, 0);
    // The index is the text before the first <hr>, so that rule has to stay below its last link.
    const QSet<QString> fromIndex = Matches(index, QStringLiteral("<a href=\"#(\\d+)\">"));
    for (const QString& topic : anchors)
      if (topic != QStringLiteral("10")) QVERIFY2(fromIndex.contains(topic), qPrintable(topic));
  }

  // The settings file lies under the XDG configuration folder, as the help says.
  void helpNamesTheSettingsFileByItsFolder() {
    QVERIFY(HelpText().contains(QStringLiteral("<code>$XDG_CONFIG_HOME/Tallexer/Tallexer.ini</code>")));
    // Qt works out the expected folder, so the test follows XDG_CONFIG_HOME wherever it runs.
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
    // InitHelp only sets the path; the first ShowHelpContext opens the window.
    QVERIFY(!OpenHelpWindow());

    ShowHelpContext(kHelpIndexContext);
    HelpWindow* window = OpenHelpWindow();
    QVERIFY(window);
    QVERIFY(window->isVisible());
    QCOMPARE(window->Browser()->source().fragment(), QStringLiteral("10"));
    QVERIFY(window->Browser()->toPlainText().contains(QStringLiteral("Dialtally Help: Index")));

    // Moving to topic 140 first makes the return to 10 a real step, not a page that never changed.
    ShowHelpContext(140);
    ShowHelpContext(kHelpIndexContext);  // the same window, at the index again
    QCOMPARE(OpenHelpWindow(), window);
    QCOMPARE(window->Browser()->source().fragment(), QStringLiteral("10"));

    QuitHelp();
    QVERIFY(!window->isVisible());
    // The window is hidden at once but may go away only when events are handled, hence the retry.
    // The window pointer must not be used from here on.
    QTRY_VERIFY(!OpenHelpWindow());
    QuitHelp();  // nothing open: nothing to do
  }

  void aMissingHelpFileIsReportedInTheHelpWindow() {
    TempDir dir;
    // The temporary folder is empty, so this path names no file; the window must still appear and
    // say so.
    HelpWindow window(nullptr, QString::fromStdString(dir / "TALLEX.HLP"));
    window.ShowTopic(kHelpIndexContext);
    QVERIFY(window.isVisible());
    QVERIFY(window.Browser()->toPlainText().contains(QStringLiteral("could not be found")));
  }

  void aboutBoxShowsNameVersionAndRevision() {
    AboutBox about;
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
    // The key is kept as an int, a type the data table knows without registration, and is cast
    // back for the click.
    QTest::newRow("Esc") << int(Qt::Key_Escape);
    QTest::newRow("Enter") << int(Qt::Key_Return);
  }
  void escapeAndOkCloseTheAboutBox() {
    QFETCH(int, key);
    AboutBox about;
    about.show();
    // Without this wait the last check would also hold for a box that never appeared.
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    // The key goes to the dialog itself: Escape rejects it, and Return presses its default button,
    // which is OK.
    QTest::keyClick(&about, static_cast<Qt::Key>(key));
    QVERIFY(!about.isVisible());
  }
};

REGISTER_QT_TEST(HelpAndAboutTest)
#include "HelpAndAboutTest.moc"
