#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <cstdio>
#include <memory>

#include "WindowFixture.h"
#include "output/ui/PrintLogOn.h"
#include "tests/support/QtTestRegistry.h"

namespace {

// One connection, whatever its length, costs 0.5750 to the telephone company and
// 0.0150 to the provider; its month with the flat charge 3.0750 of service costs.
const char* const kSettings =
    "[Costs]\nsVersion=1.70\nbCommCosts=True\nvCommConnect=0.575\nbServCosts=True\nvServConnect=0.015\n"
    "vServFlatMonth=3.06\n";

QString PdfText(const std::string& pdf) {
  QString text;
  const std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(("pdftotext -layout '" + pdf + "' -").c_str(), "r"), pclose);
  if (!pipe) return text;
  char buf[4096];
  while (const std::size_t n = fread(buf, 1, sizeof buf, pipe.get()))
    text += QString::fromUtf8(buf, static_cast<qsizetype>(n));
  return text;
}

}  // namespace

// Every view of the program shows one amount alike, rounded by the one rule.
class ShownAmountsTest : public QObject {
  Q_OBJECT

 private slots:
  void everyViewRoundsAnAmountAlike() {
    WindowFixture f;
    f.WriteAdapter("1");
    QVERIFY(f.SimulateDriverLog(1));
    WriteFile(f.SettingsFile(), kSettings);
    QVERIFY(f.Start());
    QCOMPARE(f.gridRows(), 1);
    const QString comm = QStringLiteral("£0.58"), serv = QStringLiteral("£0.02");
    QCOMPARE(f.cell(0, 4), comm);
    QCOMPARE(f.cell(0, 5), serv);

    f.ClickRow(0);
    QCOMPARE(f.label("lblSumComCosts"), comm);
    QCOMPARE(f.label("lblSumServCosts"), serv);

    QGuiApplication::clipboard()->clear();
    f.window().findChild<QAction*>(QStringLiteral("mnuCopy"))->trigger();
    QVERIFY2(QGuiApplication::clipboard()->text().contains(comm + QLatin1Char('\t') + serv),
             qPrintable(QGuiApplication::clipboard()->text()));

    // The month and the averages: 0.5750, 3.0750 and their sum 3.6500.
    QAbstractItemModel* summary = f.window().SummaryGrid()->model();
    const int averages = summary->rowCount() - 1;
    for (int row : {0, averages}) {
      QCOMPARE(summary->index(row, 2).data().toString(), comm);
      QCOMPARE(summary->index(row, 3).data().toString(), QStringLiteral("£3.08"));
      QCOMPARE(summary->index(row, 4).data().toString(), QStringLiteral("£3.65"));
    }

    TempDir dir;
    StatusBar statusBar;
    QVERIFY(PrintLogToPdf(dir / "log.pdf", f.model().Table(), 0, 0, statusBar, f.Formats()));
    const QString printed = PdfText(dir / "log.pdf");
    QVERIFY2(printed.count(comm) == 2 && printed.count(serv) == 2, qPrintable(printed));  // the row and the sum line
  }
};

REGISTER_QT_TEST(ShownAmountsTest)
#include "ShownAmountsTest.moc"
