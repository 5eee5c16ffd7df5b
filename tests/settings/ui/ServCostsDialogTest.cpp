/*
 * Drives the service costs dialog through its widgets and checks what the user sees, what ends up
 * in the settings and what is stored. A test fills the fixture's settings, opens the dialog, edits
 * boxes or lists, queues the answers to the message boxes and clicks OK. The answers must be
 * queued before the click, because the question is asked while the click is being handled.
 * Afterwards the tests compare the settings, the stored keys and the message texts shown.
 */
#include <QTest>
#include <memory>

#include "settings/SettingsDialogOk.h"
#include "settings/ui/ServiceCostsDialog.h"
#include "tests/settings/ui/DialogFixture.h"
#include "tests/support/QtTestRegistry.h"

namespace {

// The dialog shows the settings as they are at this call, so a test sets them first.
std::unique_ptr<ServiceCostsDialog> Open(DialogFixture& f) { return f.Open<ServiceCostsDialog>(); }

}  // namespace

// Qt Test runs each private slot as a test, except that a slot ending in _data fills the rows for
// its namesake. Q_OBJECT in a .cpp file needs the .moc include at the end.
class ServCostsDialogTest : public QObject {
  Q_OBJECT

 private slots:
  void opensPerMinuteAndPerMonthWithTheStoredTexts() {
    DialogFixture f("EUR");
    f.settings.servCostsOn = true;
    // Amounts count ten-thousandths, so 167 is 0.0167 and 250000 is 25. The text kept beside the
    // amount is shown as it stands, which is how 25.00 keeps its zeros; the plain 15000 below
    // comes out as 1.5.
    f.settings.servMinuteCharge = FormattedMoney{Money{167}, "0.0167"};
    f.settings.servFlatMonthCharge = FormattedMoney{Money{250000}, "25.00"};
    f.settings.servMegabyteCharge = Money{15000};
    f.settings.servRoundsUpToMinutes = false;
    const auto d = Open(f);
    QCOMPARE(d->windowTitle(), QStringLiteral("Service Costs"));
    QCOMPARE(d->size(), QSize(441, 278));
    QVERIFY(d->servEnabledBox->isChecked());
    QCOMPARE(d->servConnectBox->text(), QStringLiteral("0"));
    QCOMPARE(d->servPeriodBox->text(), QStringLiteral("0.0167"));
    QCOMPARE(d->servFlatBox->text(), QStringLiteral("25.00"));
    QCOMPARE(d->servDataBox->text(), QStringLiteral("1.5"));
    QCOMPARE(d->servPeriodList->currentText(), QStringLiteral("Minute"));
    QCOMPARE(d->servPeriodList->count(), 3);
    QCOMPARE(d->servPeriodList->itemText(0), QStringLiteral("Second"));
    QCOMPARE(d->servFlatList->currentText(), QStringLiteral("Month"));
    QCOMPARE(d->servFlatList->itemText(2), QStringLiteral("Year"));
    QVERIFY(d->exactOption->isChecked());
    QCOMPARE(d->currencyUnitLabels[2]->text(), QStringLiteral("EUR"));
    QCOMPARE(d->currencyUnitLabels[5]->text(), QStringLiteral("EUR"));
    QCOMPARE(d->roundingFrame->title(), QStringLiteral("Rounding "));
    QCOMPARE(d->serviceFrame->title(), QStringLiteral("Service Costs (Payed to your Internet Service Provider)"));
    QCOMPARE(d->megabyteLabel->text(), QStringLiteral("Mb"));
    QCOMPARE(d->servPeriodBox->geometry(), QRect(240, 56, 69, 21));
    // Filling the boxes, lists and options on opening must not count as an edit.
    QVERIFY(!d->Changed());
  }

  void convertsToPerMinuteAndPerMonth_data() {
    QTest::addColumn<QString>("period");
    QTest::addColumn<int>("periodIndex");
    QTest::addColumn<QString>("flat");
    QTest::addColumn<int>("flatIndex");
    QTest::addColumn<QString>("perMinute");
    QTest::addColumn<QString>("perMonth");
    // 0.01 times 60 seconds is 0.60 per minute; 10 divided by 12 months is 0.8333, stored as
    // 0.833.
    QTest::newRow("0.01 per second, 10 per year") << "0.01" << 0 << "10" << 2 << "0.60"
                                                  << "0.833";
    // 1 divided by 60 minutes is 0.01667, rounded to 0.0167. A month counts as four weeks, so 10
    // per week gives 40.00 and not the 43.33 of 52 weeks over 12 months.
    QTest::newRow("1 per hour, 10 per week") << "1" << 2 << "10" << 0 << "0.0167"
                                             << "40.00";
    // Index 1 is the stored unit in both lists, so nothing is converted, but 25 still gains two
    // decimals.
    QTest::newRow("per minute and month as typed") << "0.125" << 1 << "25" << 1 << "0.125"
                                                   << "25.00";
  }

  void convertsToPerMinuteAndPerMonth() {
    QFETCH(QString, period);
    QFETCH(int, periodIndex);
    QFETCH(QString, flat);
    QFETCH(int, flatIndex);
    QFETCH(QString, perMinute);
    QFETCH(QString, perMonth);
    DialogFixture f;
    {
      // The block destroys the first dialog before the second is opened, so the second cannot take
      // its amounts from the first.
      const auto d = Open(f);
      d->servPeriodBox->setText(period);
      d->servPeriodList->setCurrentIndex(periodIndex);
      d->servFlatBox->setText(flat);
      d->servFlatList->setCurrentIndex(flatIndex);
      f.boxes.answers = {MessageAnswer::Ok};
      QTest::mouseClick(d->okButton, Qt::LeftButton);
      QCOMPARE(d->result(), int(QDialog::Accepted));
    }
    QVERIFY(f.settingsAccepted);
    QCOMPARE(QString::fromStdString(f.settings.servMinuteCharge.text), perMinute);
    QCOMPARE(QString::fromStdString(f.settings.servFlatMonthCharge.text), perMonth);
    QCOMPARE(QString::fromStdString(f.Stored("vServMinute")), perMinute);
    QCOMPARE(QString::fromStdString(f.Stored("vServFlatMonth")), perMonth);

    // Opened again the amounts are per minute and per month, as stored.
    const auto again = Open(f);
    QCOMPARE(again->servPeriodBox->text(), perMinute);
    QCOMPARE(again->servPeriodList->currentText(), QStringLiteral("Minute"));
    QCOMPARE(again->servFlatBox->text(), perMonth);
    QCOMPARE(again->servFlatList->currentText(), QStringLiteral("Month"));
  }

  void changingOnlyThePeriodAsksAndDivides() {
    DialogFixture f;
    f.settings.servMinuteCharge = FormattedMoney{Money{60000}, "6.00"};
    const auto d = Open(f);
    // The text 6.00 stays and its unit alone changes, which must count as an edit: 6.00 per hour
    // divided by 60 is 0.10 per minute.
    d->servPeriodList->setCurrentIndex(2);  // "Hour"
    QVERIFY(d->Changed());
    f.boxes.answers = {MessageAnswer::Ok};
    QTest::mouseClick(d->okButton, Qt::LeftButton);
    QCOMPARE(f.ShownTexts(), std::vector<std::string>{kSaveSettingsQuestion});
    QCOMPARE(f.Stored("vServMinute"), std::string("0.10"));
  }

  void anEmptyBoxCountsAsZero() {
    DialogFixture f;
    f.settings.servConnectCharge = Money{3000};
    const auto d = Open(f);
    d->servConnectBox->clear();
    f.boxes.answers = {MessageAnswer::Ok};
    QTest::mouseClick(d->okButton, Qt::LeftButton);
    QCOMPARE(d->servConnectBox->text(), QStringLiteral("0"));
    QCOMPARE(f.settings.servConnectCharge, Money{});
    QCOMPARE(f.Stored("vServConnect"), std::string("0"));
  }

  void invalidValueIsReportedFocusedAndNothingTaken_data() {
    QTest::addColumn<QString>("box");
    QTest::newRow("connection") << "txtServCon";
    QTest::newRow("period") << "txtServPeriod";
    QTest::newRow("flat") << "txtServFlat";
    QTest::newRow("data after valid boxes") << "txtServData";
  }

  void invalidValueIsReportedFocusedAndNothingTaken() {
    QFETCH(QString, box);
    DialogFixture f;
    const CostSettings before = f.settings;
    const std::string ini = f.IniFile();
    const auto d = Open(f);
    QTest::mouseClick(d->servEnabledBox, Qt::LeftButton);  // on: not taken either
    // A valid edit goes ahead of the bad one, so a dialog that stored box by box would be caught.
    // In the connection row it is overwritten below.
    d->servConnectBox->setText(QStringLiteral("1"));
    // Looks the box up by object name; an unknown name gives null, and the check then ends the
    // test before the pointer is used.
    auto* field = d->findChild<QLineEdit*>(box);
    QVERIFY(field);
    field->setText(QStringLiteral("1.5x"));
    // One answer for the save question, one for the report of the bad value.
    f.boxes.answers = {MessageAnswer::Ok, MessageAnswer::Ok};
    QTest::mouseClick(d->okButton, Qt::LeftButton);
    // The outer parentheses keep the macro from splitting the list at its comma.
    QCOMPARE(f.ShownTexts(), (std::vector<std::string>{kSaveSettingsQuestion, "Not a Valid Value! "}));
    QCOMPARE(f.boxes.shown[1].icon, MessageIcon::Exclamation);
    QVERIFY(d->isVisible());
    QCOMPARE(d->focusWidget(), static_cast<QWidget*>(field));
    QVERIFY(f.settings == before);
    QVERIFY(!f.settingsAccepted);
    QCOMPARE(f.IniFile(), ini);
  }

  void okWithoutChangesClosesWithoutAQuestion() {
    DialogFixture f;
    const std::string ini = f.IniFile();
    // No answer is queued, since no message box may appear.
    const auto d = Open(f);
    QTest::mouseClick(d->okButton, Qt::LeftButton);
    QVERIFY(f.boxes.shown.empty());
    QVERIFY(!d->isVisible());
    QVERIFY(!f.settingsAccepted);
    QCOMPARE(f.IniFile(), ini);
  }

  void switchingOffMakesTheAmountsUnusableAndIsSaved() {
    DialogFixture f;
    f.settings.servCostsOn = true;
    const auto d = Open(f);
    QTest::mouseClick(d->servEnabledBox, Qt::LeftButton);
    QVERIFY(d->Changed());
    for (QWidget* w : std::initializer_list<QWidget*>{
             d->servConnectBox, d->servPeriodBox, d->servFlatBox, d->servDataBox, d->servPeriodList, d->servFlatList,
             d->exactOption, d->wholeMinuteOption, d->serviceFrame, d->roundingFrame})
      QVERIFY2(!w->isEnabled(), qPrintable(w->objectName()));
    const QColor face = QApplication::palette().color(QPalette::Button);
    for (QWidget* w : std::initializer_list<QWidget*>{d->servConnectBox, d->servFlatList, d->servDataBox})
      QCOMPARE(w->palette().color(QPalette::Disabled, QPalette::Base), face);
    // The check box itself has to stay usable, or the costs could not be switched on again.
    QVERIFY(d->servEnabledBox->isEnabled());

    f.boxes.answers = {MessageAnswer::Ok};
    QTest::mouseClick(d->okButton, Qt::LeftButton);
    QVERIFY(!f.settings.servCostsOn);
    QCOMPARE(f.Stored("bServCosts"), std::string("False"));
  }

  void roundingOptionsAreAChange() {
    DialogFixture f;
    // With the costs off the options are disabled, and the click below would do nothing.
    f.settings.servCostsOn = true;
    const auto d = Open(f);
    QVERIFY(d->wholeMinuteOption->isChecked());
    QTest::mouseClick(d->exactOption, Qt::LeftButton);
    QVERIFY(d->Changed());
    f.boxes.answers = {MessageAnswer::Ok};
    QTest::mouseClick(d->okButton, Qt::LeftButton);
    QCOMPARE(f.Stored("bServRounding"), std::string("False"));
  }
};

REGISTER_QT_TEST(ServCostsDialogTest)
#include "ServCostsDialogTest.moc"
