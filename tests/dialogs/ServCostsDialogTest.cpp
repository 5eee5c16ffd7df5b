/*
 * Drives the service cost dialog as a user would and checks its widgets, the settings in memory
 * and the INI file. A test prepares a fixture, opens the dialog on it, edits boxes, queues the
 * answers to the message boxes and clicks OK. Accepted amounts end up per minute and per month,
 * whatever unit was picked, while refused or unchanged input must leave settings and file alone.
 */
#include <QTest>
#include <memory>

#include "costs/SettingsDialogOk.h"
#include "costs/ui/frmSCosts.h"
#include "tests/dialogs/DialogFixture.h"
#include "tests/dialogs/DialogTests.h"

namespace {

// The dialog writes accepted values into the fixture's settings, so the fixture must outlive it. A
// window not exposed in time only logs a warning, and the test goes on.
std::unique_ptr<frmSCosts> Open(DialogFixture& f) {
  auto dialog = std::make_unique<frmSCosts>(f.settings, f.store, f.formats, f.boxes, f.gfUpdateUI);
  dialog->show();
  if (!QTest::qWaitForWindowExposed(dialog.get())) qWarning("the dialog was not shown");
  return dialog;
}

}  // namespace

class ServCostsDialogTest : public QObject {
  Q_OBJECT

 private slots:
  // Money counts ten-thousandths: 167 is 0.0167, and 15000 is shown as 1.5. FormattedMoney also
  // carries a text, which the box shows as it stands, so 25.00 keeps its zeros.
  void opensPerMinuteAndPerMonthWithTheStoredTexts() {
    DialogFixture f("EUR");
    f.settings.bServCosts = true;
    f.settings.vServMinute = FormattedMoney{Money{167}, "0.0167"};
    f.settings.vServFlatMonth = FormattedMoney{Money{250000}, "25.00"};
    f.settings.vServDataMb = Money{15000};
    f.settings.bServRounding = false;
    const auto d = Open(f);
    QCOMPARE(d->windowTitle(), QStringLiteral("Service Costs"));
    QCOMPARE(d->size(), QSize(441, 278));
    QVERIFY(d->chServ->isChecked());
    QCOMPARE(d->txtServCon->text(), QStringLiteral("0"));
    QCOMPARE(d->txtServPeriod->text(), QStringLiteral("0.0167"));
    QCOMPARE(d->txtServFlat->text(), QStringLiteral("25.00"));
    QCOMPARE(d->txtServData->text(), QStringLiteral("1.5"));
    QCOMPARE(d->cbServPeriod->currentText(), QStringLiteral("Minute"));
    QCOMPARE(d->cbServPeriod->count(), 3);
    QCOMPARE(d->cbServPeriod->itemText(0), QStringLiteral("Second"));
    QCOMPARE(d->cbServFlat->currentText(), QStringLiteral("Month"));
    QCOMPARE(d->cbServFlat->itemText(2), QStringLiteral("Year"));
    QVERIFY(d->optExactly->isChecked());
    QCOMPARE(d->lbCUnit[2]->text(), QStringLiteral("EUR"));
    QCOMPARE(d->lbCUnit[5]->text(), QStringLiteral("EUR"));
    QCOMPARE(d->fraRounding->title(), QStringLiteral("Rounding "));
    QCOMPARE(d->fraService->title(), QStringLiteral("Service Costs (Payed to your Internet Service Provider)"));
    QCOMPARE(d->Label4->text(), QStringLiteral("Mb"));
    QCOMPARE(d->txtServPeriod->geometry(), QRect(240, 56, 69, 21));
    // Filling the boxes while opening must not count as an edit, or OK would ask about saving
    // nothing.
    QVERIFY(!d->fChanged());
  }

  // The combo indexes follow the list order: second, minute, hour and week, month, year. 0.01 a
  // second times 60 gives 0.60, and 10 a year over 12 gives 0.833. 1 an hour over 60 gives 0.0167,
  // and 10 a week becomes 40.00, so a month counts as four weeks.
  void convertsToPerMinuteAndPerMonth_data() {
    QTest::addColumn<QString>("period");
    QTest::addColumn<int>("periodIndex");
    QTest::addColumn<QString>("flat");
    QTest::addColumn<int>("flatIndex");
    QTest::addColumn<QString>("perMinute");
    QTest::addColumn<QString>("perMonth");
    QTest::newRow("0.01 per second, 10 per year") << "0.01" << 0 << "10" << 2 << "0.60" << "0.833";
    QTest::newRow("1 per hour, 10 per week") << "1" << 2 << "10" << 0 << "0.0167" << "40.00";
    QTest::newRow("per minute and month as typed") << "0.125" << 1 << "25" << 1 << "0.125" << "25.00";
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
      // The inner scope destroys this dialog before the second one opens, so the second can show
      // only what reached the fixture.
      const auto d = Open(f);
      d->txtServPeriod->setText(period);
      d->cbServPeriod->setCurrentIndex(periodIndex);
      d->txtServFlat->setText(flat);
      d->cbServFlat->setCurrentIndex(flatIndex);
      // Queued before the click, because the question is asked and answered while the click is
      // being handled.
      f.boxes.answers = {MessageAnswer::Ok};
      QTest::mouseClick(d->cmdOk, Qt::LeftButton);
      QCOMPARE(d->result(), int(QDialog::Accepted));
    }
    QVERIFY(f.gfUpdateUI);
    QCOMPARE(QString::fromStdString(f.settings.vServMinute.text), perMinute);
    QCOMPARE(QString::fromStdString(f.settings.vServFlatMonth.text), perMonth);
    QCOMPARE(QString::fromStdString(f.Stored("vServMinute")), perMinute);
    QCOMPARE(QString::fromStdString(f.Stored("vServFlatMonth")), perMonth);

    // Opened again the amounts are per minute and per month, as stored.
    const auto again = Open(f);
    QCOMPARE(again->txtServPeriod->text(), perMinute);
    QCOMPARE(again->cbServPeriod->currentText(), QStringLiteral("Minute"));
    QCOMPARE(again->txtServFlat->text(), perMonth);
    QCOMPARE(again->cbServFlat->currentText(), QStringLiteral("Month"));
  }

  // The text stays 6.00 but now means an hour, so 6.00 / 60 = 0.10 a minute is stored. Picking
  // another unit is a change by itself.
  void changingOnlyThePeriodAsksAndDivides() {
    DialogFixture f;
    f.settings.vServMinute = FormattedMoney{Money{60000}, "6.00"};
    const auto d = Open(f);
    d->cbServPeriod->setCurrentIndex(2);  // "Hour"
    QVERIFY(d->fChanged());
    f.boxes.answers = {MessageAnswer::Ok};
    QTest::mouseClick(d->cmdOk, Qt::LeftButton);
    QCOMPARE(f.ShownTexts(), std::vector<std::string>{kSaveSettingsQuestion});
    QCOMPARE(f.Stored("vServMinute"), std::string("0.10"));
  }

  // Starts from 0.30, so that clearing the box is a real change. OK also puts the 0 back into the
  // box.
  void anEmptyBoxCountsAsZero() {
    DialogFixture f;
    f.settings.vServConnect = Money{3000};
    const auto d = Open(f);
    d->txtServCon->clear();
    f.boxes.answers = {MessageAnswer::Ok};
    QTest::mouseClick(d->cmdOk, Qt::LeftButton);
    QCOMPARE(d->txtServCon->text(), QStringLiteral("0"));
    QCOMPARE(f.settings.vServConnect, Money{});
    QCOMPARE(f.Stored("vServConnect"), std::string("0"));
  }

  void invalidValueIsReportedFocusedAndNothingTaken_data() {
    QTest::addColumn<QString>("box");
    QTest::newRow("connection") << "txtServCon";
    QTest::newRow("period") << "txtServPeriod";
    QTest::newRow("flat") << "txtServFlat";
    QTest::newRow("data after valid boxes") << "txtServData";
  }

  // 1.5x starts like a number, so parsing that stops at the first bad character would let it
  // through. Except in the first row, the connection box holds a valid 1, which must not reach the
  // settings when a later box fails.
  void invalidValueIsReportedFocusedAndNothingTaken() {
    QFETCH(QString, box);
    DialogFixture f;
    const CostSettings before = f.settings;
    const std::string ini = f.IniFile();
    const auto d = Open(f);
    QTest::mouseClick(d->chServ, Qt::LeftButton);  // on: not taken either
    d->txtServCon->setText(QStringLiteral("1"));
    auto* field = d->findChild<QLineEdit*>(box);
    QVERIFY(field);
    field->setText(QStringLiteral("1.5x"));
    // The save question comes before the values are checked, so a bad value brings up two boxes.
    f.boxes.answers = {MessageAnswer::Ok, MessageAnswer::Ok};
    QTest::mouseClick(d->cmdOk, Qt::LeftButton);
    QCOMPARE(f.ShownTexts(), (std::vector<std::string>{kSaveSettingsQuestion, "Not a Valid Value! "}));
    QCOMPARE(f.boxes.shown[1].icon, MessageIcon::Exclamation);
    QVERIFY(d->isVisible());
    QCOMPARE(d->focusWidget(), static_cast<QWidget*>(field));
    QVERIFY(f.settings == before);
    QVERIFY(!f.gfUpdateUI);
    QCOMPARE(f.IniFile(), ini);
  }

  void okWithoutChangesClosesWithoutAQuestion() {
    DialogFixture f;
    const std::string ini = f.IniFile();
    const auto d = Open(f);
    QTest::mouseClick(d->cmdOk, Qt::LeftButton);
    QVERIFY(f.boxes.shown.empty());
    QVERIFY(!d->isVisible());
    QVERIFY(!f.gfUpdateUI);
    QCOMPARE(f.IniFile(), ini);
  }

  void switchingOffMakesTheAmountsUnusableAndIsSaved() {
    DialogFixture f;
    f.settings.bServCosts = true;
    const auto d = Open(f);
    QTest::mouseClick(d->chServ, Qt::LeftButton);
    QVERIFY(d->fChanged());
    for (QWidget* w : std::initializer_list<QWidget*>{d->txtServCon, d->txtServPeriod, d->txtServFlat, d->txtServData,
                                                      d->cbServPeriod, d->cbServFlat, d->optExactly,
                                                      d->optWholeMinute, d->fraService, d->fraRounding})
      QVERIFY2(!w->isEnabled(), qPrintable(w->objectName()));
    const QColor face = QApplication::palette().color(QPalette::Button);
    for (QWidget* w : std::initializer_list<QWidget*>{d->txtServCon, d->cbServFlat, d->txtServData})
      QCOMPARE(w->palette().color(QPalette::Disabled, QPalette::Base), face);
    // The check box must stay usable, or the costs could not be switched on again.
    QVERIFY(d->chServ->isEnabled());

    f.boxes.answers = {MessageAnswer::Ok};
    QTest::mouseClick(d->cmdOk, Qt::LeftButton);
    QVERIFY(!f.settings.bServCosts);
    QCOMPARE(f.Stored("bServCosts"), std::string("False"));
  }

  // Service costs must be on here, because the options are disabled otherwise and a click on a
  // disabled widget does nothing. Choosing the exact option stores the rounding as False.
  void roundingOptionsAreAChange() {
    DialogFixture f;
    f.settings.bServCosts = true;
    const auto d = Open(f);
    QVERIFY(d->optWholeMinute->isChecked());
    QTest::mouseClick(d->optExactly, Qt::LeftButton);
    QVERIFY(d->fChanged());
    f.boxes.answers = {MessageAnswer::Ok};
    QTest::mouseClick(d->cmdOk, Qt::LeftButton);
    QCOMPARE(f.Stored("bServRounding"), std::string("False"));
  }
};

REGISTER_DIALOG_TEST(ServCostsDialogTest)
#include "ServCostsDialogTest.moc"
