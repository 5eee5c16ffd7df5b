/*
 * Drives the options dialog through simulated mouse clicks, keys and pasted text, then checks what
 * the user sees, the settings in memory and the settings file. A test builds its own
 * DialogFixture, which holds the settings, the store, the source list, the scripted answers and a
 * record of the message boxes shown. Settings, stored keys and additional sources are put in place
 * first, then the dialog is opened, changed and closed with OK, Cancel or Escape. Where a test
 * opens a second dialog from the same fixture, it proves that the saved state is read back. The
 * names of links pass through a second dialog: its OK hands them to the options dialog, whose own
 * OK writes them.
 */
#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QMap>
#include <QRadioButton>
#include <QSet>
#include <QTest>
#include <memory>

#include "ingest/live/RecorderSettings.h"
#include "settings/BillingBoxTexts.h"
#include "settings/SettingsDialogOk.h"
#include "settings/ui/OptionsDialog.h"
#include "tests/settings/ui/DialogFixture.h"
#include "tests/support/FakeSource.h"
#include "tests/support/QtTestRegistry.h"

namespace {

// Chooses the unit beside the data allowance box with the keyboard, as a user does.
void ChooseUnit(OptionsDialog& d, const QString& unit) {
  // Home gives a known start whatever unit is selected, and Down then walks the list one entry at
  // a time. The index check ends the loop at the last entry, so an unknown unit shows up as a
  // failed comparison and not as an endless loop.
  QComboBox* list = d.billingGroup->dataUnitList;
  list->setFocus();
  QTest::keyClick(list, Qt::Key_Home);
  while (list->currentText() != unit && list->currentIndex() < list->count() - 1) QTest::keyClick(list, Qt::Key_Down);
  // On a mismatch QCOMPARE records the failure and returns from this helper only; the calling test
  // carries on.
  QCOMPARE(list->currentText(), unit);
}

// The dialog takes its connection options from the fixture's source list, so a test that needs a
// further source adds it to f.sources beforehand.
std::unique_ptr<OptionsDialog> Open(DialogFixture& f) { return f.Open<OptionsDialog>(f.sources); }

// Chooses the live source with the mouse and opens its links' choice with the Links button.
LinkChoicesDialog* OpenLinks(OptionsDialog& d) {
  // Gives null if the option is not there or the window does not appear, so callers verify the
  // result before using it. Choosing the live source is itself a change to the options unless it
  // was already the stored one.
  auto* live = d.findChild<QRadioButton*>(QStringLiteral("optNetworkManager"));
  if (!live) return nullptr;
  // The click lands near the left edge, on the round indicator. A radio button reacts only over
  // its indicator and text, and the centre that mouseClick takes by default can lie beyond a short
  // caption in a wide widget.
  QTest::mouseClick(live, Qt::LeftButton, {}, QPoint(6, live->height() / 2));
  QTest::mouseClick(d.connectionSourceBox->linksButton, Qt::LeftButton);
  if (!QTest::qWaitForWindowExposed(d.linkChoicesDialog)) return nullptr;
  return d.linkChoicesDialog;
}

// Types text into a box over what it holds.
void TypeOver(QLineEdit* box, const QString& text) {
  // The old text is deleted by a key of its own because keyClicks sends nothing for an empty
  // string; with the selection alone, typing "" would leave the former text standing.
  box->setFocus(Qt::OtherFocusReason);
  box->selectAll();
  QTest::keyClick(box, Qt::Key_Delete);
  QTest::keyClicks(box, text);
}

// The default "<absent>" tells a key that was never written from one stored with an empty value.
std::string RecorderKey(DialogFixture& f, const char* key) { return f.store.ReadText("Recorder", key, "<absent>"); }

}  // namespace

// Qt Test runs the private slots as tests, and a slot whose name ends in _data supplies the rows
// for the slot of the same name without that ending. Within a test the fixture is declared before
// the dialog, so the dialog is destroyed first, while the settings and store still exist.
class OptionsDialogTest : public QObject {
  Q_OBJECT

 private slots:
  void opensWithTheConnectTime() {
    DialogFixture f;
    // Set before opening, since the dialog fills its boxes from the settings as it opens.
    f.settings.additionalConnectSeconds = 12;
    const auto d = Open(f);
    QCOMPARE(d->windowTitle(), QStringLiteral("Options"));
    // The connect time and, under it, the billing group, where the connections come from and the look.
    QCOMPARE(d->size(), QSize(289, 429));
    QCOMPARE(d->additionalConnectTimeBox->text(), QStringLiteral("12"));
    QCOMPARE(d->connectionTimeFrame->title(), QStringLiteral("Connect Time"));
    QCOMPARE(d->explanationLabel->text(),
             QStringLiteral("Specify here the time between the modem get's the answer tone and  "
                            "the connection is established (typically between 10 - 60 seconds). "));
    QCOMPARE(d->delayUnitLabel->text(), QStringLiteral("seconds."));
    // Filling the boxes from the settings must not count as a change, or OK would ask to save
    // without any edit.
    QVERIFY(!d->Changed());
  }

  // The seconds are kept in a 16-bit signed number, so 40000 is above the largest value, 32767,
  // and is refused, while -5 fits and is taken. Valid rows are compared with the saved number as
  // text, so they must be written the way the number prints: "30", not "030".
  void takesTheTypedSeconds_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("valid");
    QTest::newRow("30") << "30" << true;
    QTest::newRow("40000") << "40000" << false;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("letters") << "ten" << false;
    QTest::newRow("negative") << "-5" << true;
  }

  void takesTheTypedSeconds() {
    QFETCH(QString, typed);
    QFETCH(bool, valid);
    DialogFixture f;
    f.settings.additionalConnectSeconds = 12;
    const auto d = Open(f);
    d->additionalConnectTimeBox->setText(typed);
    // Both answers are queued before the click because the boxes come up while it is handled. The
    // first answers the save question and the second closes the refusal; a valid row uses only the
    // first.
    f.boxes.answers = {MessageAnswer::Ok, MessageAnswer::Ok};
    QTest::mouseClick(d->okButton, Qt::LeftButton);
    if (valid) {
      QCOMPARE(f.ShownTexts(), std::vector<std::string>{kSaveSettingsQuestion});
      QVERIFY(!d->isVisible());
      QVERIFY(f.settingsAccepted);
      QCOMPARE(QString::number(f.settings.additionalConnectSeconds), typed);
      QCOMPARE(QString::fromStdString(f.Stored("vAditionalConnectSeconds")), typed);
    } else {
      QCOMPARE(f.ShownTexts(), (std::vector<std::string>{kSaveSettingsQuestion, "Data Not Valid! "}));
      QCOMPARE(f.boxes.shown[1].icon, MessageIcon::Exclamation);
      QVERIFY(d->isVisible());
      // After a refusal the dialog stays open with the focus in the box at fault, ready for a
      // correction.
      QCOMPARE(d->focusWidget(), static_cast<QWidget*>(d->additionalConnectTimeBox));
      QVERIFY(!f.settingsAccepted);
      QCOMPARE(f.settings.additionalConnectSeconds, std::int16_t{12});
      // The 12 was set in memory only, so the store still holds 0. Any other value here would mean
      // that the refused input had caused a write.
      QCOMPARE(f.Stored("vAditionalConnectSeconds"), std::string("0"));
    }
  }

  // Days past the 28th and "last" are taken; "last" is kept as 31, the last day of every month.
  void takesLateBillingDays_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("day");
    QTest::newRow("29") << "29" << 29;
    QTest::newRow("30") << "30" << 30;
    QTest::newRow("31") << "31" << 31;
    QTest::newRow("last") << "last" << 31;
  }

  void takesLateBillingDays() {
    QFETCH(QString, typed);
    QFETCH(int, day);
    DialogFixture f;
    const auto d = Open(f);
    // The box opens with "1" in it. Without the selection the typed text would be added to that,
    // and "29" would become "129".
    d->billingGroup->periodStartDayBox->selectAll();
    QTest::keyClicks(d->billingGroup->periodStartDayBox, typed);
    f.boxes.answers = {MessageAnswer::Ok};
    QTest::keyClick(d->billingGroup->periodStartDayBox, Qt::Key_Return);  // OK is the default button
    QCOMPARE(f.ShownTexts(), std::vector<std::string>{kSaveSettingsQuestion});
    QVERIFY(!d->isVisible());
    QCOMPARE(f.settings.billing.periodStartDay, day);
    // The stored text is the day's number even when a word was typed: "last" is written as "31".
    QCOMPARE(f.store.ReadText("Billing", "iPeriodStartDay", ""), std::to_string(day));
  }

  void takesTheTypedBillingSettings() {
    DialogFixture f;
    const auto d = Open(f);
    QCOMPARE(d->billingGroup->periodStartDayBox->text(), QStringLiteral("1"));
    QCOMPARE(d->billingGroup->budgetBox->text(), QString());
    d->billingGroup->periodStartDayBox->selectAll();
    QTest::keyClicks(d->billingGroup->periodStartDayBox, QStringLiteral("15"));
    QTest::keyClicks(d->billingGroup->budgetBox, QStringLiteral("40.5"));
    QTest::keyClicks(d->billingGroup->dataAllowanceBox, QStringLiteral("2000"));
    // The third entry of the list is "received", as the enum value and the reopened dialog's text
    // confirm below; reordering the list would break this index.
    d->billingGroup->allowanceBytesList->setCurrentIndex(2);
    QTest::keyClicks(d->billingGroup->timeAllowanceBox, QStringLiteral("600"));
    QVERIFY(d->Changed());
    f.boxes.answers = {MessageAnswer::Ok};
    QTest::mouseClick(d->okButton, Qt::LeftButton);
    QCOMPARE(f.ShownTexts(), std::vector<std::string>{kSaveSettingsQuestion});
    QVERIFY(!d->isVisible());
    QVERIFY(f.settingsAccepted);
    QCOMPARE(f.settings.billing.periodStartDay, 15);
    // Money counts ten-thousandths of the currency unit, so 40.5 is 40.5 x 10000 = 405000.
    QCOMPARE(f.settings.billing.budget, std::optional<Money>(Money{405000}));
    // 2000 was typed with the unit left at its default, MB, which is a million bytes: 2000 x
    // 1000000 = 2000000000.
    QCOMPARE(f.settings.billing.dataAllowanceBytes, std::optional<std::int64_t>(2000000000));
    QCOMPARE(f.settings.billing.allowanceBytes, AllowanceBytes::Received);
    QCOMPARE(f.settings.billing.timeAllowanceMinutes, std::optional<std::int64_t>(600));
    QCOMPARE(f.store.ReadText("Billing", "iPeriodStartDay", ""), std::string("15"));
    QCOMPARE(f.store.ReadText("Billing", "vBudget", ""), std::string("40.5"));
    // The next dialog shows them again.
    const auto again = Open(f);
    QCOMPARE(again->billingGroup->budgetBox->text(), QStringLiteral("40.5"));
    QCOMPARE(again->billingGroup->allowanceBytesList->currentText(), QStringLiteral("received"));
  }

  // The number is in the unit chosen beside the box, fractions included, and the
  // bytes are exact; the next dialog shows the number and unit as typed.
  void takesTheAllowanceInTheChosenUnit_data() {
    // MB and GB are powers of ten, MiB and GiB powers of two. 512 MiB is 512 x 1048576 = 536870912
    // bytes, and the stored text is that count in millions of bytes, 536.870912. In the same way
    // 1.5 GB is stored as 1500.
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<qint64>("bytes");
    QTest::addColumn<QString>("stored");
    QTest::newRow("MB") << "MB"
                        << "150" << qint64(150000000) << "150";
    QTest::newRow("GB") << "GB"
                        << "1.5" << qint64(1500000000) << "1500";
    QTest::newRow("MiB") << "MiB"
                         << "512" << qint64(536870912) << "536.870912";
    QTest::newRow("GiB") << "GiB"
                         << "2" << qint64(2147483648) << "2147.483648";
  }

  void takesTheAllowanceInTheChosenUnit() {
    QFETCH(QString, unit);
    QFETCH(QString, typed);
    QFETCH(qint64, bytes);
    QFETCH(QString, stored);
    DialogFixture f;
    const auto d = Open(f);
    QCOMPARE(d->billingGroup->dataUnitList->currentText(), QStringLiteral("MB"));
    // The number is typed before the unit is chosen, which shows that changing the unit leaves the
    // number as it stands and only changes how it is read: 1.5 under GB is 1500000000 bytes, not
    // 1.5 MB converted.
    QTest::keyClicks(d->billingGroup->dataAllowanceBox, typed);
    ChooseUnit(*d, unit);
    f.boxes.answers = {MessageAnswer::Ok};
    QTest::mouseClick(d->okButton, Qt::LeftButton);
    QCOMPARE(f.ShownTexts(), std::vector<std::string>{kSaveSettingsQuestion});
    QVERIFY(!d->isVisible());
    QCOMPARE(f.settings.billing.dataAllowanceBytes, std::optional<std::int64_t>(bytes));
    // The amount is stored in MB whatever the unit, and the unit goes into a key of its own. Both
    // are needed to show the entry again as typed: 2147.483648 with GiB comes back as 2.
    QCOMPARE(f.store.ReadText("Billing", "iDataAllowanceMb", ""), stored.toStdString());
    QCOMPARE(f.store.ReadText("Billing", "sDataAllowanceUnit", ""), unit.toStdString());
    const auto again = Open(f);
    QCOMPARE(again->billingGroup->dataAllowanceBox->text(), typed);
    QCOMPARE(again->billingGroup->dataUnitList->currentText(), unit);
  }

  void refusesBadBillingValuesAndSavesNothing_data() {
    // The huge rows sit just past what a signed 64-bit count can hold, 9223372036854775807.
    // 8796093022208 MiB is 2^43 x 2^20 = 2^63, one byte too many, and 8589934592 GiB gives the
    // same 2^63. 9223372037 GB is 9223372037000000000 bytes. For the time, 153722867280912931
    // minutes x 60 is 9223372036854775860 seconds.
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("unit");  // of the data allowance
    QTest::newRow("day 0") << "txtPeriodStartDay"
                           << "0" << kStartDayNotValid << "MB";
    QTest::newRow("day 32") << "txtPeriodStartDay"
                            << "32" << kStartDayNotValid << "MB";
    QTest::newRow("day text") << "txtPeriodStartDay"
                              << "first" << kStartDayNotValid << "MB";
    QTest::newRow("negative budget") << "txtBudget"
                                     << "-10" << kBudgetNotValid << "MB";
    QTest::newRow("negative data") << "txtDataAllowance"
                                   << "-100" << kDataAllowanceNotValid << "MB";
    QTest::newRow("negative time") << "txtTimeAllowance"
                                   << "-1" << kTimeAllowanceNotValid << "MB";
    // More bytes or seconds than can be counted.
    QTest::newRow("huge data") << "txtDataAllowance"
                               << "10000000000000" << kDataAllowanceNotValid << "MB";
    QTest::newRow("huge time") << "txtTimeAllowance"
                               << "153722867280912931" << kTimeAllowanceNotValid << "MB";
    // The bound of each unit, in its own words.
    QTest::newRow("huge GB") << "txtDataAllowance"
                             << "9223372037" << kGigabytesNotValid << "GB";
    QTest::newRow("huge MiB") << "txtDataAllowance"
                              << "8796093022208" << kMebibytesNotValid << "MiB";
    QTest::newRow("huge GiB") << "txtDataAllowance"
                              << "8589934592" << kGibibytesNotValid << "GiB";
    QTest::newRow("GB text") << "txtDataAllowance"
                             << "1.5GB" << kGigabytesNotValid << "GB";
  }

  void refusesBadBillingValuesAndSavesNothing() {
    QFETCH(QString, box);
    QFETCH(QString, typed);
    QFETCH(QString, message);
    QFETCH(QString, unit);
    DialogFixture f;
    // Values other than the defaults, so that a reset to defaults would be noticed as well as a
    // save of the typed text.
    f.settings.billing.periodStartDay = 5;
    f.settings.billing.dataAllowanceBytes = 2000000000;
    // The whole file is kept as text, so that a write to any key at all is caught by the
    // comparison at the end.
    const std::string iniBefore = f.IniFile();
    const auto d = Open(f);
    // A valid change beside the bad one. It must not be saved either, which holds only if every
    // box is checked before the first value is stored.
    d->additionalConnectTimeBox->setText(QStringLiteral("30"));
    // The unit decides which message a bad allowance brings, so it is set before OK is pressed.
    // Rows about other boxes pass MB, the unit the dialog opens with here.
    ChooseUnit(*d, unit);
    auto* edit = d->findChild<QLineEdit*>(box);
    QVERIFY(edit);
    edit->selectAll();
    QTest::keyClicks(edit, typed);
    f.boxes.answers = {MessageAnswer::Ok, MessageAnswer::Ok};
    QTest::mouseClick(d->okButton, Qt::LeftButton);
    // The save question comes first and the refusal second; the values are checked only once the
    // user has agreed to save.
    QCOMPARE(f.ShownTexts(), (std::vector<std::string>{kSaveSettingsQuestion, message.toStdString()}));
    QCOMPARE(f.boxes.shown[1].icon, MessageIcon::Exclamation);
    QVERIFY(d->isVisible());
    QCOMPARE(d->focusWidget(), static_cast<QWidget*>(edit));
    QVERIFY(!f.settingsAccepted);
    QCOMPARE(f.settings.billing.periodStartDay, 5);
    QCOMPARE(f.settings.billing.dataAllowanceBytes, std::optional<std::int64_t>(2000000000));
    QCOMPARE(f.settings.billing.dataAllowanceUnit, DataUnit::Megabytes);
    QCOMPARE(f.settings.additionalConnectSeconds, std::int16_t{0});
    // The choice of unit and the 30 seconds were valid on their own, and still nothing of them has
    // reached the file.
    QCOMPARE(f.IniFile(), iniBefore);
  }

  // Without a change, OK acts as a plain close: no question, and settingsAccepted stays false, so
  // nothing is refreshed.
  void okAtOnceAsksNothingAndRefreshesNothing() {
    DialogFixture f;
    const auto d = Open(f);
    QTest::mouseClick(d->okButton, Qt::LeftButton);
    QVERIFY(f.boxes.shown.empty());
    QVERIFY(!d->isVisible());
    QVERIFY(!f.settingsAccepted);
  }

  void choosesWhereTheConnectionsComeFrom_data() {
    // The initial source differs from the chosen one in each row. If they were equal, the click
    // would change nothing, and OK would close without asking or saving.
    QTest::addColumn<QString>("initial");
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("stored");
    QTest::newRow("journal") << "driver"
                             << "optJournal"
                             << "journal";
    QTest::newRow("log files") << "driver"
                               << "optLogFiles"
                               << "files";
    QTest::newRow("driver log") << "journal"
                                << "optDriverLog"
                                << "driver";
  }

  void choosesWhereTheConnectionsComeFrom() {
    QFETCH(QString, initial);
    QFETCH(QString, option);
    QFETCH(QString, stored);
    DialogFixture f;
    // The source is written to the store itself and before the dialog opens, because the dialog
    // reads the checked option from there.
    f.store.Write("Connections", "Source", initial.toStdString());
    const auto d = Open(f);
    QCOMPARE(d->connectionSourceBox->title(), QStringLiteral("Connections from"));
    auto* choice = d->findChild<QRadioButton*>(option);
    QVERIFY(choice);
    QTest::mouseClick(choice, Qt::LeftButton, {}, QPoint(6, choice->height() / 2));
    QVERIFY(choice->isChecked());
    // The path can be edited only while the log files option is chosen; the other sources do not
    // use it.
    QCOMPARE(d->connectionSourceBox->logFileBox->isEnabled(), option == QStringLiteral("optLogFiles"));
    f.boxes.answers = {MessageAnswer::Ok};
    QTest::mouseClick(d->okButton, Qt::LeftButton);
    QVERIFY(!d->isVisible());
    QVERIFY(f.settingsAccepted);
    QCOMPARE(f.store.ReadText("Connections", "Source", ""), stored.toStdString());
  }

  void browseAndTypingGiveTheLogFile() {
    DialogFixture f;
    const auto d = Open(f);
    ConnectionSourceBox& box = *d->connectionSourceBox;
    QCOMPARE(box.logFileBox->text(), QStringLiteral("/var/log/syslog"));
    QVERIFY(!box.logFileBox->isEnabled());
    // Takes the place of the file chooser, so no real file window opens. It gives the new path
    // only when it is handed the path now in the box, so the check of the box's text also proves
    // which path the chooser starts from.
    box.chooseFile = [](const QString& current) {
      return current == QStringLiteral("/var/log/syslog") ? QStringLiteral("/var/log/ppp.log") : QString();
    };
    QTest::mouseClick(box.browseButton, Qt::LeftButton);
    QCOMPARE(box.logFileBox->text(), QStringLiteral("/var/log/ppp.log"));
    // Browsing chooses the log files option by itself; the user does not have to click it first.
    QVERIFY(box.Option("files")->isChecked());
    QVERIFY(box.logFileBox->isEnabled());
    box.logFileBox->selectAll();
    QTest::keyClicks(box.logFileBox, QStringLiteral("/srv/router/messages"));
    f.boxes.answers = {MessageAnswer::Ok};
    QTest::mouseClick(d->okButton, Qt::LeftButton);
    QVERIFY(!d->isVisible());
    QCOMPARE(f.store.ReadText("Connections", "Source", ""), std::string("files"));
    QCOMPARE(f.store.ReadText("Connections", "LogFile", ""), std::string("/srv/router/messages"));
  }

  void aFurtherSourceOfTheListIsOfferedAndStoredByItsKey() {
    DialogFixture f;
    // The three texts are the stored key, the caption and the name that follows "opt" in the
    // button's object name, hence the search for optModemLog below.
    f.sources.Add(std::make_unique<FakeSource>("modem", "Modem's own log", "ModemLog"));
    auto d = f.Make<OptionsDialog>(f.sources);
    d->show();
    QVERIFY(QTest::qWaitForWindowExposed(d.get()));
    // Under the others, in the list's order, and the dialog grows by its row.
    auto* modem = d->findChild<QRadioButton*>(QStringLiteral("optModemLog"));
    QVERIFY(modem);
    QCOMPARE(modem->text(), QStringLiteral("Modem's own log"));
    // The four sources the fixture brings (driver log, journal, log files and live) and the one
    // just added.
    QCOMPARE(d->connectionSourceBox->options.size(), std::size_t{5});
    QCOMPARE(d->connectionSourceBox->options.back(), modem);
    QVERIFY(modem->y() > d->connectionSourceBox->browseButton->y());
    QVERIFY(d->okButton->y() > d->connectionSourceBox->geometry().bottom());
    // With no source stored, the driver log is the one checked.
    QVERIFY(d->connectionSourceBox->Option("driver")->isChecked());
    QTest::mouseClick(modem, Qt::LeftButton, {}, QPoint(6, modem->height() / 2));
    QVERIFY(modem->isChecked());
    // A source the dialog has no special knowledge of leaves the path box disabled.
    QVERIFY(!d->connectionSourceBox->logFileBox->isEnabled());
    f.boxes.answers = {MessageAnswer::Ok};
    QTest::mouseClick(d->okButton, Qt::LeftButton);
    QVERIFY(!d->isVisible());
    QVERIFY(f.settingsAccepted);
    QCOMPARE(f.store.ReadText("Connections", "Source", ""), std::string("modem"));
    // Opened again, the stored key checks its option.
    const auto again = Open(f);
    QVERIFY(again->connectionSourceBox->Option("modem")->isChecked());
  }

  // Off by default; ticked and saved it is [Look] bFollowDesktop, and the next dialog
  // shows it as stored. Its access key unticks it.
  void storesWhetherTheDesktopsLookIsFollowed() {
    DialogFixture f;
    // Not const, because the variable takes the second dialog further down.
    auto d = Open(f);
    QCOMPARE(d->desktopLookBox->text(), QStringLiteral("Follow the &desktop's look"));
    QVERIFY(!d->desktopLookBox->isChecked());
    QTest::mouseClick(d->desktopLookBox, Qt::LeftButton, {}, QPoint(6, d->desktopLookBox->height() / 2));
    QVERIFY(d->desktopLookBox->isChecked());
    QVERIFY(d->Changed());
    f.boxes.answers = {MessageAnswer::Ok};
    QTest::mouseClick(d->okButton, Qt::LeftButton);
    QCOMPARE(f.ShownTexts(), std::vector<std::string>{kSaveSettingsQuestion});
    QVERIFY(!d->isVisible());
    QVERIFY(f.settingsAccepted);
    // The section and key are searched for as they stand in the file, line breaks included, so
    // this also checks the spelling of the value as True.
    QVERIFY2(f.IniFile().find("[Look]\nbFollowDesktop=True\n") != std::string::npos, f.IniFile().c_str());

    // The new dialog is opened before the assignment destroys the old one, so for a moment both
    // exist.
    d = Open(f);
    QVERIFY(d->desktopLookBox->isChecked());
    QTest::keyClick(d.get(), Qt::Key_D, Qt::AltModifier);
    // An access key presses a button by way of a short animation and the box changes when that
    // ends, so the result is waited for.
    QTRY_VERIFY(!d->desktopLookBox->isChecked());
    QTest::mouseClick(d->okButton, Qt::LeftButton);
    QVERIFY(!d->isVisible());
    // Once the box has been changed by hand the key is written as False, not removed from the
    // file.
    QVERIFY2(f.IniFile().find("[Look]\nbFollowDesktop=False\n") != std::string::npos, f.IniFile().c_str());
    QVERIFY(!Open(f)->desktopLookBox->isChecked());
  }

  // A file that never had the key keeps without it when other options are saved.
  void otherOptionsLeaveTheLookUnwritten() {
    DialogFixture f;
    const auto d = Open(f);
    d->additionalConnectTimeBox->setText(QStringLiteral("30"));
    // No answer is queued here, so the check of settingsAccepted is what shows that the save went
    // through; without it, the missing [Look] section would prove nothing.
    QTest::mouseClick(d->okButton, Qt::LeftButton);
    QVERIFY(f.settingsAccepted);
    QCOMPARE(f.Stored("vAditionalConnectSeconds"), std::string("30"));
    QVERIFY2(f.IniFile().find("[Look]") == std::string::npos, f.IniFile().c_str());
  }

  // Every Alt key of the dialog has one owner, so that one press does one thing.
  void everyAccessKeyHasOneOwner() {
    DialogFixture f;
    const auto d = Open(f);
    // Maps an access key, such as Alt+D, to the object names of the widgets that claim it; a list
    // longer than one is a clash.
    QMap<QString, QStringList> owners;
    const auto add = [&owners](const QString& caption, const QString& owner) {
      // The mnemonic is the letter after a single ampersand in the caption. A caption without one
      // gives an empty sequence and is left out, as otherwise all such widgets would seem to share
      // a key.
      const QKeySequence key = QKeySequence::mnemonic(caption);
      if (!key.isEmpty()) owners[key.toString()] << owner;
    };
    for (QAbstractButton* b : d->findChildren<QAbstractButton*>()) add(b->text(), b->objectName());
    // A label takes an access key only on behalf of its buddy, the box that gets the focus, so
    // labels without a buddy are passed over.
    for (QLabel* l : d->findChildren<QLabel*>())
      if (l->buddy()) add(l->text(), l->objectName());
    for (auto it = owners.cbegin(); it != owners.cend(); ++it)
      QVERIFY2(it.value().size() == 1, qPrintable(it.key() + QLatin1String(": ") + it.value().join(", ")));
    // The loop above would also pass on an empty map. This known entry proves that keys were
    // really collected.
    QCOMPARE(owners.value(QKeySequence(Qt::ALT | Qt::Key_D).toString()), QStringList{QStringLiteral("chkDesktopLook")});
  }

  // Typed, OK'd in both dialogs, the names are stored as the recorder reads them and shown again.
  void storesTheLinksTheRecorderCounts_data() {
    QTest::addColumn<QString>("also");
    QTest::addColumn<QString>("never");
    QTest::addColumn<QString>("storedAlso");
    QTest::addColumn<QString>("storedNever");
    QTest::newRow("one each") << "wwan0"
                              << "eth0"
                              << "wwan0"
                              << "eth0";
    // Names are parted at commas, trimmed and dropped when empty, and blanks inside a name stay: "
    // usb0 ,, Phone hotspot," is stored as "usb0, Phone hotspot". A box with blanks alone holds no
    // name, so its key is not written at all.
    QTest::newRow("blanks and empty names") << " usb0 ,, Phone hotspot,"
                                            << "  "
                                            << "usb0, Phone hotspot"
                                            << "<absent>";
    QTest::newRow("uuid and a name") << "c0ffee00-1234-4abc-8def-000000000001,Office phone"
                                     << "wlan0 , Home Wi-Fi"
                                     << "c0ffee00-1234-4abc-8def-000000000001, Office phone"
                                     << "wlan0, Home Wi-Fi";
    // Names are kept as text, never run nor opened.
    QTest::newRow("shell and path text") << "$(reboot); `id`"
                                         << "../../etc/passwd"
                                         << "$(reboot); `id`"
                                         << "../../etc/passwd";
  }
  void storesTheLinksTheRecorderCounts() {
    QFETCH(QString, also);
    QFETCH(QString, never);
    QFETCH(QString, storedAlso);
    QFETCH(QString, storedNever);
    DialogFixture f;
    auto d = Open(f);
    LinkChoicesDialog* links = OpenLinks(*d);
    QVERIFY(links);
    QCOMPARE(links->windowTitle(), QStringLiteral("Links"));
    QVERIFY(links->explanationLabel->text().contains(QStringLiteral("follows a change by itself")));
    QCOMPARE(links->alsoCountBox->text(), QString());
    TypeOver(links->alsoCountBox, also);
    TypeOver(links->neverCountBox, never);
    QTest::mouseClick(links->okButton, Qt::LeftButton);
    // The pointer to the links dialog becomes null once that dialog is gone, which may take a turn
    // of the event loop after the click.
    QTRY_VERIFY(!d->linkChoicesDialog);
    QVERIFY(d->isVisible());
    QVERIFY(d->Changed());
    QCOMPARE(RecorderKey(f, "sAlsoCountLinks"), std::string("<absent>"));  // not before Options' OK
    f.boxes.answers = {MessageAnswer::Ok};
    QTest::mouseClick(d->okButton, Qt::LeftButton);
    QCOMPARE(f.ShownTexts(), std::vector<std::string>{kSaveSettingsQuestion});
    QVERIFY(!d->isVisible());
    QCOMPARE(RecorderKey(f, "sAlsoCountLinks"), storedAlso.toStdString());
    QCOMPARE(RecorderKey(f, "sNeverCountLinks"), storedNever.toStdString());
    // OpenLinks chose the live source on the way, so it is saved together with the names.
    QCOMPARE(f.store.ReadText("Connections", "Source", ""), std::string("networkmanager"));

    // The recorder reads back exactly what was typed, name by name.
    std::vector<std::string> problems;
    const RecorderSettings read = LoadRecorderSettings(f.store, problems);
    QVERIFY(problems.empty());
    // The expected names are parsed from the typed text and not from the stored one, so an error
    // in rewriting the text for the file would be found.
    QCOMPARE(read.choices.alsoCount, ParseLinkNames(also.toStdString()));
    QCOMPARE(read.choices.neverCount, ParseLinkNames(never.toStdString()));

    d = Open(f);
    links = OpenLinks(*d);
    QVERIFY(links);
    // An absent key is shown as an empty box.
    const auto shown = [](const QString& stored) { return stored == QLatin1String("<absent>") ? QString() : stored; };
    QCOMPARE(links->alsoCountBox->text(), shown(storedAlso));
    QCOMPARE(links->neverCountBox->text(), shown(storedNever));
  }

  // Cancel in either dialog leaves the settings file as it was.
  void cancelKeepsTheLinks_data() {
    QTest::addColumn<bool>("cancelLinks");
    QTest::newRow("links' Cancel") << true;
    QTest::newRow("Options' Cancel") << false;
  }
  void cancelKeepsTheLinks() {
    QFETCH(bool, cancelLinks);
    DialogFixture f;
    // With the live source already stored, the click in OpenLinks changes nothing. Otherwise
    // Changed() would be true after the links' Cancel, and OK would ask to save.
    f.store.Write("Connections", "Source", "networkmanager");
    f.store.Write("Recorder", "sAlsoCountLinks", "usb0");
    const std::string before = f.IniFile();
    const auto d = Open(f);
    LinkChoicesDialog* links = OpenLinks(*d);
    QVERIFY(links);
    QCOMPARE(links->alsoCountBox->text(), QStringLiteral("usb0"));
    TypeOver(links->alsoCountBox, QStringLiteral("wwan0"));
    TypeOver(links->neverCountBox, QStringLiteral("eth0"));
    QTest::mouseClick(cancelLinks ? links->cancelButton : links->okButton, Qt::LeftButton);
    QTRY_VERIFY(!d->linkChoicesDialog);
    // After the links' OK the options dialog holds the new names, wwan0 here, though the file
    // still has usb0. After the links' Cancel it holds the stored ones.
    QCOMPARE(d->LinkNames().alsoCount, std::string(cancelLinks ? "usb0" : "wwan0"));
    if (cancelLinks) {
      QVERIFY(!d->Changed());
      QTest::mouseClick(d->okButton, Qt::LeftButton);  // nothing to save: closes without asking
      QVERIFY(f.boxes.shown.empty());
    } else {
      QTest::mouseClick(d->cancelButton, Qt::LeftButton);
    }
    QVERIFY(!d->isVisible());
    // The whole file is compared, so the second box's eth0 must not have left a key behind either.
    QCOMPARE(f.IniFile(), before);
    // And the next links' choice shows the stored names again.
    const auto again = Open(f);
    links = OpenLinks(*again);
    QVERIFY(links);
    QCOMPARE(links->alsoCountBox->text(), QStringLiteral("usb0"));
  }

  // Names the user did not change are not written again, even when stored in another spelling.
  void unchangedLinksAreNotRewritten() {
    DialogFixture f;
    f.store.Write("Connections", "Source", "networkmanager");
    // Deliberately not the spelling the dialog writes: the blank stands before the comma. The box
    // shows the tidied "eth0, wlan0", so comparing texts alone would report a change that the user
    // never made.
    f.store.Write("Recorder", "sNeverCountLinks", "eth0 ,wlan0");
    const auto d = Open(f);
    LinkChoicesDialog* links = OpenLinks(*d);
    QVERIFY(links);
    QCOMPARE(links->neverCountBox->text(), QStringLiteral("eth0, wlan0"));
    QTest::keyClick(links->neverCountBox, Qt::Key_Return);  // OK is the default button
    QTRY_VERIFY(!d->linkChoicesDialog);
    QVERIFY(!d->Changed());
    // A change elsewhere makes OK really save, so the names are left alone during a write and not
    // merely because there was none.
    d->additionalConnectTimeBox->setText(QStringLiteral("30"));
    f.boxes.answers = {MessageAnswer::Ok};
    QTest::mouseClick(d->okButton, Qt::LeftButton);
    QVERIFY(!d->isVisible());
    QCOMPARE(f.Stored("vAditionalConnectSeconds"), std::string("30"));
    QCOMPARE(RecorderKey(f, "sNeverCountLinks"), std::string("eth0 ,wlan0"));
    QCOMPARE(RecorderKey(f, "sAlsoCountLinks"), std::string("<absent>"));
  }

  // A pasted line break would split the settings file's line: refused, naming the box.
  void refusesControlCharactersNamingTheBox_data() {
    QTest::addColumn<bool>("inAlso");
    QTest::addColumn<QString>("message");
    QTest::newRow("also") << true
                          << "The names in \"Also count these links\" cannot hold line breaks or other control "
                             "characters.";
    QTest::newRow("never") << false
                           << "The names in \"Never count these links\" cannot hold line breaks or other control "
                              "characters.";
  }
  void refusesControlCharactersNamingTheBox() {
    QFETCH(bool, inAlso);
    QFETCH(QString, message);
    DialogFixture f;
    const auto d = Open(f);
    LinkChoicesDialog* links = OpenLinks(*d);
    QVERIFY(links);
    // The other box stays empty, so the message has to name the box that holds the bad character.
    QLineEdit* box = inAlso ? links->alsoCountBox : links->neverCountBox;
    box->setFocus(Qt::OtherFocusReason);
    // The text is pasted, as a user would bring in such a character. The escape \x01 takes in as
    // many hexadecimal digits as follow it and ends here because "u" is none; before a letter from
    // a to f it would swallow that letter too.
    QApplication::clipboard()->setText(QStringLiteral("wwan0\x01usb0"));
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    // The box itself accepts the character, so the refusal below comes from the OK button's check.
    QCOMPARE(box->text(), QStringLiteral("wwan0\x01usb0"));
    f.boxes.answers = {MessageAnswer::Ok};
    QTest::mouseClick(links->okButton, Qt::LeftButton);
    QCOMPARE(f.ShownTexts(), std::vector<std::string>{message.toStdString()});
    QCOMPARE(f.boxes.shown[0].icon, MessageIcon::Exclamation);
    QVERIFY(links->isVisible());
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(box));
    // Nothing of the refused text has been handed to the options dialog.
    QCOMPARE(d->LinkNames(), LinkNamesTexts{});
    // Put right, the names are taken.
    TypeOver(box, QStringLiteral("usb0"));
    QTest::mouseClick(links->okButton, Qt::LeftButton);
    QTRY_VERIFY(!d->linkChoicesDialog);
    QCOMPARE(inAlso ? d->LinkNames().alsoCount : d->LinkNames().neverCount, std::string("usb0"));
  }

  // Only the live source counts links: the button is switched on with its option alone.
  void linksButtonOnlyForTheLiveSource_data() {
    QTest::addColumn<QString>("option");
    QTest::addColumn<bool>("on");
    QTest::newRow("driver log") << "optDriverLog" << false;
    QTest::newRow("journal") << "optJournal" << false;
    QTest::newRow("log files") << "optLogFiles" << false;
    QTest::newRow("live") << "optNetworkManager" << true;
  }
  void linksButtonOnlyForTheLiveSource() {
    QFETCH(QString, option);
    QFETCH(bool, on);
    DialogFixture f;
    // Starts from a source for which the button has the opposite state, so the click has to switch
    // it in each row.
    f.store.Write("Connections", "Source", on ? "journal" : "networkmanager");
    const auto d = Open(f);
    QPushButton* button = d->connectionSourceBox->linksButton;
    QVERIFY(button->isVisible());
    QCOMPARE(button->text(), QStringLiteral("Lin&ks..."));
    QCOMPARE(button->isEnabled(), !on);
    auto* choice = d->findChild<QRadioButton*>(option);
    QVERIFY(choice);
    QTest::mouseClick(choice, Qt::LeftButton, {}, QPoint(6, choice->height() / 2));
    QVERIFY(choice->isChecked());
    QCOMPARE(button->isEnabled(), on);
    // Its access key opens the choice only when it is on.
    QTest::keyClick(d.get(), Qt::Key_K, Qt::AltModifier);
    if (on) QTRY_VERIFY(d->linkChoicesDialog && d->linkChoicesDialog->isVisible());
    else QVERIFY(!d->linkChoicesDialog);
    // Beside its option, inside the group, clear of the path's row.
    const QRect group = d->connectionSourceBox->rect();
    // The button's geometry is in its parent's coordinates, so it is compared with the group's
    // rect(), which starts at 0,0, and not with the group's own geometry().
    QVERIFY(group.contains(button->geometry()));
    QVERIFY(button->y() >= d->connectionSourceBox->browseButton->geometry().bottom());
  }

  // A list without the live source shows no Links button.
  void noLinksButtonWithoutTheLiveSource() {
    DialogFixture f;
    // A list of its own in place of the fixture's, holding a single source that is not the live
    // one. It is declared before the dialog and so outlives it.
    ConnectionSourceList sources;
    sources.Add(std::make_unique<FakeSource>("modem", "Modem's own log", "ModemLog"));
    const auto d = f.Open<OptionsDialog>(sources);
    QVERIFY(!d->connectionSourceBox->linksButton->isVisible());
  }

  // In the links' choice too, every Alt key has one owner and reaches its box.
  void linksAccessKeysAreUnique() {
    DialogFixture f;
    const auto d = Open(f);
    LinkChoicesDialog* links = OpenLinks(*d);
    QVERIFY(links);
    QStringList keys;
    for (QAbstractButton* b : links->findChildren<QAbstractButton*>())
      keys << QKeySequence::mnemonic(b->text()).toString();
    for (QLabel* l : links->findChildren<QLabel*>())
      if (l->buddy()) keys << QKeySequence::mnemonic(l->text()).toString();
    // Buttons without an access key add an empty text. These are removed, since several of them
    // would look like duplicates.
    keys.removeAll(QString());
    // The fixed count guards the next check, which would pass on an empty list as well. The set
    // then drops repeated keys, so equal sizes mean that no key occurs twice.
    QCOMPARE(keys.size(), 4);
    QCOMPARE(QSet<QString>(keys.begin(), keys.end()).size(), keys.size());
    QTest::keyClick(links, Qt::Key_N, Qt::AltModifier);
    // The focus is waited for, as it may move only after the key press has been handled.
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(links->neverCountBox));
    QTest::keyClick(links, Qt::Key_A, Qt::AltModifier);
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(links->alsoCountBox));
    // Escape closes the links dialog alone; the options dialog beneath it stays open.
    QTest::keyClick(links, Qt::Key_Escape);
    QTRY_VERIFY(!d->linkChoicesDialog);
    QVERIFY(d->isVisible());
  }

  // Escape drops the typed 45 without asking, although it is an unsaved change; only OK brings the
  // save question.
  void escapeCancels() {
    DialogFixture f;
    const auto d = Open(f);
    d->additionalConnectTimeBox->setText(QStringLiteral("45"));
    QTest::keyClick(d->additionalConnectTimeBox, Qt::Key_Escape);
    QCOMPARE(d->result(), int(QDialog::Rejected));
    QVERIFY(!d->isVisible());
    QVERIFY(f.boxes.shown.empty());
    QCOMPARE(f.settings.additionalConnectSeconds, std::int16_t{0});
  }
};

// The class has Q_OBJECT and is defined in a .cpp file, so the code moc generates for it must be
// included here, after the full class definition, or the program would not link.
REGISTER_QT_TEST(OptionsDialogTest)
#include "OptionsDialogTest.moc"
