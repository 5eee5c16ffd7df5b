// At the default size no control covers another, in every language the window speaks:
// a caption grown too long for its place pushes into its neighbour.
#include <QDialog>

#include "CaptionWalk.h"
#include "WhileOpen.h"
#include "WindowFixture.h"
#include "tests/support/QtTestRegistry.h"

class OverlapTest : public QObject {
  Q_OBJECT

 private slots:
  void noControlCoversAnother() {
    WindowFixture f;
    f.WriteAdapter("1");
    QVERIFY(f.SimulateDriverLog(3));
    QVERIFY(f.Start());
    QStringList overlaps;
    for (int page = 0; page < 3; ++page) {
      f.ClickTab(page);
      for (const QString& o : OverlappingControls(f.window()))
        overlaps << QStringLiteral("page %1: %2").arg(page).arg(o);
    }
    for (const char* item : kDialogItems)
      QVERIFY(WhileOpen<QDialog>(f.window(), item, [&](QDialog& dialog) {
        for (const QString& o : OverlappingControls(dialog)) overlaps << QLatin1String(item) + QLatin1String(": ") + o;
      }));
    QVERIFY2(overlaps.isEmpty(), qPrintable(overlaps.join('\n')));
  }

  // Nor is a caption of a dialog cut: the dialogs keep their places, however long the words.
  void noCaptionOfADialogIsCut() {
    WindowFixture f;
    f.WriteAdapter("1");
    QVERIFY(f.Start());
    QStringList cut;
    for (const char* item : kDialogItems)
      QVERIFY(WhileOpen<QDialog>(f.window(), item, [&](QDialog& dialog) {
        for (const QString& c : CutCaptions(dialog)) cut << QLatin1String(item) + QLatin1String(": ") + c;
      }));
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join('\n')));
  }
};

REGISTER_QT_TEST(OverlapTest)
#include "OverlapTest.moc"
