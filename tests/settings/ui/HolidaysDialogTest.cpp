// The holidays of the communication-costs dialog: typed, added, removed, billed
// like a chosen weekday, saved and shown again; dates that do not exist refused.
#include <QTest>
#include <memory>

#include "settings/CommCostsBoxTexts.h"
#include "settings/SettingsDialogOk.h"
#include "settings/ui/CommunicationCostsDialog.h"
#include "tests/settings/ui/DialogFixture.h"
#include "tests/support/QtTestRegistry.h"

namespace {

std::unique_ptr<CommunicationCostsDialog> OpenDialog(DialogFixture& f) { return f.Open<CommunicationCostsDialog>(); }

// Gives the rows in the order shown, so a comparison with the result checks the sorting as well as
// the dates.
QStringList ListedDates(const CommunicationCostsDialog& dialog) {
  QStringList rows;
  for (int row = 0; row < dialog.holidayList->count(); ++row) rows << dialog.holidayList->item(row)->text();
  return rows;
}

// The typed characters go in at the cursor and replace nothing, so the box should be empty
// beforehand, as it is after a date has been accepted.
void TypeAndAdd(CommunicationCostsDialog& dialog, const QString& date) {
  QTest::mouseClick(dialog.holidayDateBox, Qt::LeftButton);
  QTest::keyClicks(dialog.holidayDateBox, date);
  QTest::mouseClick(dialog.addHolidayButton, Qt::LeftButton);
}

// The click goes to the viewport because a list widget receives its mouse events there, and
// visualItemRect() gives viewport coordinates. Exactly one row must match, so a date listed twice
// fails here too.
void ClickRow(CommunicationCostsDialog& dialog, const QString& date) {
  const QList<QListWidgetItem*> found = dialog.holidayList->findItems(date, Qt::MatchExactly);
  QVERIFY(found.size() == 1);
  QTest::mouseClick(dialog.holidayList->viewport(), Qt::LeftButton, Qt::NoModifier,
                    dialog.holidayList->visualItemRect(found[0]).center());
}

// The parse result is dereferenced unchecked, so iso has to be a date that exists.
std::int64_t Day(const char* iso) { return DayNumber(*ParseIsoDate(iso)); }

}  // namespace

// Drives the dialog with mouse and keyboard and checks the list, the message boxes, the INI text
// and the settings in use. Each test builds its own DialogFixture, so no settings or files pass
// from one to another. Answers for message boxes are scripted before the click or key that brings
// them up.
class HolidaysDialogTest : public QObject {
  Q_OBJECT

 private slots:
  void addedAndRemovedHolidaysAreSavedAndShownAgain() {
    DialogFixture f;
    f.settings.commCostsOn = true;
    auto dialog = OpenDialog(f);
    QCOMPARE(ListedDates(*dialog), QStringList());
    QCOMPARE(dialog->holidayRatesDayList->currentText(), QLocale().dayName(7));  // Sunday
    QCOMPARE(dialog->holidaysFrame->title(), QStringLiteral("Holidays"));

    // The dates are typed latest first, so the expected list below shows that the dialog sorts
    // them and does not just append.
    for (const char* date : {"2000-01-01", "1999-12-26", "1999-12-25"}) TypeAndAdd(*dialog, QString::fromLatin1(date));
    QCOMPARE(ListedDates(*dialog), (QStringList{"1999-12-25", "1999-12-26", "2000-01-01"}));
    QCOMPARE(dialog->holidayDateBox->text(), QString());
    TypeAndAdd(*dialog, QStringLiteral("1999-12-26"));  // already listed: stays once
    QCOMPARE(dialog->holidayList->count(), 3);

    ClickRow(*dialog, QStringLiteral("1999-12-26"));
    QTest::mouseClick(dialog->removeHolidayButton, Qt::LeftButton);
    QCOMPARE(ListedDates(*dialog), (QStringList{"1999-12-25", "2000-01-01"}));
    dialog->holidayRatesDayList->setFocus();
    // End selects the last entry of the list. It opened on Sunday, and the days run from there to
    // Saturday.
    QTest::keyClick(dialog->holidayRatesDayList, Qt::Key_End);  // Saturday
    QCOMPARE(dialog->holidayRatesDayList->currentText(), QLocale().dayName(6));
    QVERIFY(f.boxes.shown.empty());

    f.boxes.answers = {MessageAnswer::Ok};
    QTest::mouseClick(dialog->okButton, Qt::LeftButton);
    // This is the first box of the test: adding, removing and choosing a day ask nothing, and OK
    // asks once before it saves.
    QCOMPARE(f.ShownTexts(), std::vector<std::string>{kSaveSettingsQuestion});
    QVERIFY(!dialog->isVisible());
    QVERIFY(f.settingsAccepted);
    QCOMPARE(f.Stored("vHolidays"), std::string("1999-12-25 2000-01-01"));
    // The file counts Saturday as 7, while QLocale counts from Monday as 1 and calls Saturday 6.
    // The two numbers name the same day.
    QCOMPARE(f.Stored("vHolidayRatesDay"), std::string("7"));
    QCOMPARE(f.settings.holidays.days, (std::vector<std::int64_t>{Day("1999-12-25"), Day("2000-01-01")}));

    // Opened again over the settings read back from the file.
    CostSettings reread;
    LoadSettings(reread, f.store, f.formats);
    // The settings in use are replaced by the ones read back, so the second dialog can show only
    // what went through the file.
    f.settings = reread;
    auto again = OpenDialog(f);
    QCOMPARE(ListedDates(*again), (QStringList{"1999-12-25", "2000-01-01"}));
    QCOMPARE(again->holidayRatesDayList->currentText(), QLocale().dayName(6));
    // Filling the dialog from settings must not count as an edit, or OK would ask to save when
    // nothing was touched.
    QVERIFY(!again->Changed());
  }

  // Add is not clicked here: OK itself takes a date still standing in the box, so a typed date is
  // not lost.
  void aTypedDateIsTakenByOk() {
    DialogFixture f;
    f.settings.commCostsOn = true;
    auto dialog = OpenDialog(f);
    QTest::keyClicks(dialog->holidayDateBox, QStringLiteral("2024-12-25"));
    f.boxes.answers = {MessageAnswer::Ok};
    QTest::mouseClick(dialog->okButton, Qt::LeftButton);
    QVERIFY(!dialog->isVisible());
    QCOMPARE(f.Stored("vHolidays"), std::string("2024-12-25"));
  }

  // "MM-DD" is a holiday of every year: listed after the dates, saved and read back.
  void aHolidayOfEveryYearIsAddedAndKept() {
    DialogFixture f;
    f.settings.commCostsOn = true;
    auto dialog = OpenDialog(f);
    // 12-25 is typed before 01-01 but is listed after it: dates with a year come first, then the
    // yearly ones by month and day.
    for (const char* typed : {"2024-05-01", "12-25", "01-01"}) {
      QTest::keyClicks(dialog->holidayDateBox, QString::fromLatin1(typed));
      QTest::keyClick(dialog->holidayDateBox, Qt::Key_Return);
    }
    QCOMPARE(ListedDates(*dialog), (QStringList{"2024-05-01", "01-01", "12-25"}));
    // The row added last becomes the current one, wherever sorting puts it, so Remove works on
    // 01-01 without a click on the list.
    QCOMPARE(dialog->holidayList->currentItem()->text(), QStringLiteral("01-01"));
    QTest::mouseClick(dialog->removeHolidayButton, Qt::LeftButton);
    QCOMPARE(ListedDates(*dialog), (QStringList{"2024-05-01", "12-25"}));
    QTest::keyClicks(dialog->holidayDateBox, QStringLiteral("13-40"));
    f.boxes.answers = {MessageAnswer::Ok};
    QTest::keyClick(dialog->holidayDateBox, Qt::Key_Return);
    QCOMPARE(f.ShownTexts(), std::vector<std::string>{kNotAHoliday});
    QVERIFY(f.ShownTexts().front().find("holiday Date box") != std::string::npos);
    QCOMPARE(ListedDates(*dialog), (QStringList{"2024-05-01", "12-25"}));
    // The refused text is cleared first, because OK would take 13-40 as a typed date and refuse it
    // again, leaving the dialog open.
    dialog->holidayDateBox->clear();
    f.boxes.answers = {MessageAnswer::Ok};
    QTest::mouseClick(dialog->okButton, Qt::LeftButton);
    QVERIFY(!dialog->isVisible());
    QCOMPARE(f.Stored("vHolidays"), std::string("2024-05-01 12-25"));
    CostSettings reread;
    LoadSettings(reread, f.store, f.formats);
    // A yearly holiday is kept as month times 100 plus day: 12 * 100 + 25 = 1225.
    QCOMPARE(reread.holidays.yearly, std::vector<std::int16_t>{1225});
  }

  // Enter in the date box adds the date, as Add does, and the dialog stays open.
  void enterInTheDateBoxAddsTheDate() {
    DialogFixture f;
    f.settings.commCostsOn = true;
    auto dialog = OpenDialog(f);
    // The file is read before any typing, to prove below that adding dates changes the dialog
    // alone and that saving waits for OK.
    const std::string iniBefore = f.IniFile();
    QTest::keyClicks(dialog->holidayDateBox, QStringLiteral("2024-12-25"));
    QTest::keyClick(dialog->holidayDateBox, Qt::Key_Return);
    QVERIFY(dialog->isVisible());
    QCOMPARE(ListedDates(*dialog), QStringList{"2024-12-25"});
    QCOMPARE(dialog->holidayDateBox->text(), QString());
    QTest::keyClicks(dialog->holidayDateBox, QStringLiteral("2024-12-26"));
    // Key_Enter is the key of the number pad and Key_Return the main one; Qt reports them as
    // different keys, so both are tried.
    QTest::keyClick(dialog->holidayDateBox, Qt::Key_Enter);
    QCOMPARE(ListedDates(*dialog), (QStringList{"2024-12-25", "2024-12-26"}));
    QVERIFY(f.boxes.shown.empty());
    QCOMPARE(f.IniFile(), iniBefore);  // nothing saved yet
    f.boxes.answers = {MessageAnswer::Ok};
    QTest::mouseClick(dialog->okButton, Qt::LeftButton);
    QVERIFY(!dialog->isVisible());
    QCOMPARE(f.Stored("vHolidays"), std::string("2024-12-25 2024-12-26"));
  }

  // With the costs off, the five holiday controls are disabled from the start. Ticking the box
  // enables the date box and Add at once, without reopening the dialog.
  void holidaysAreSwitchedOffWithTheCosts() {
    DialogFixture f;
    f.settings.commCostsOn = false;
    auto dialog = OpenDialog(f);
    for (QWidget* w :
         std::initializer_list<QWidget*>{dialog->holidayDateBox, dialog->addHolidayButton, dialog->holidayList,
                                         dialog->removeHolidayButton, dialog->holidayRatesDayList})
      QVERIFY(!w->isEnabled());
    QTest::mouseClick(dialog->enabledBox, Qt::LeftButton);
    QVERIFY(dialog->holidayDateBox->isEnabled());
    QVERIFY(dialog->addHolidayButton->isEnabled());
  }

  // Some rows name no real day, while "25.12.1999" and "1999-12-5" name one but are refused for
  // their form: the order must be year, month, day, and the day needs two digits.
  void aDateThatDoesNotExistIsRefusedAndNothingIsSaved_data() {
    QTest::addColumn<QString>("typed");
    QTest::newRow("the 30th of February") << "1999-02-30";
    QTest::newRow("the 29th of February of a common year") << "2023-02-29";
    QTest::newRow("a thirteenth month") << "1999-13-01";
    QTest::newRow("another order") << "25.12.1999";
    QTest::newRow("a short day") << "1999-12-5";
    QTest::newRow("letters") << "Christmas";
  }
  void aDateThatDoesNotExistIsRefusedAndNothingIsSaved() {
    QFETCH(QString, typed);
    DialogFixture f;
    f.settings.commCostsOn = true;
    f.settings.holidays.Add(Day("2000-01-01"));
    // The starting holiday is saved first, so the file and the settings agree, and the copies
    // taken next show any later change to either.
    SaveCommSettings(f.settings, f.store, f.formats);
    const CostSettings before = f.settings;
    const std::string ini = f.IniFile();
    auto dialog = OpenDialog(f);

    TypeAndAdd(*dialog, typed);
    QCOMPARE(f.ShownTexts(), std::vector<std::string>{kNotAHoliday});
    QCOMPARE(f.boxes.shown[0].icon, MessageIcon::Exclamation);
    QCOMPARE(f.boxes.shown[0].buttons, MessageButtons::Ok);
    QCOMPARE(ListedDates(*dialog), QStringList{"2000-01-01"});  // the old list
    // The refused text stays in the box, focused and selected, so that the next typing replaces
    // it.
    QCOMPARE(dialog->focusWidget(), static_cast<QWidget*>(dialog->holidayDateBox));
    QCOMPARE(dialog->holidayDateBox->selectedText(), typed);

    // OK takes the typed date too, and refuses it before taking anything.
    dialog->rateBoxes[1]->setText(QStringLiteral("0.5"));
    // One answer is for the question whether to save, the other for the refusal that follows it.
    f.boxes.answers = {MessageAnswer::Ok, MessageAnswer::Ok};
    QTest::mouseClick(dialog->okButton, Qt::LeftButton);
    // The first text comes from Add. OK then asks its question before it checks the date, so the
    // refusal comes last even though the user agreed to save.
    QCOMPARE(f.ShownTexts(), (std::vector<std::string>{kNotAHoliday, kSaveSettingsQuestion, kNotAHoliday}));
    QVERIFY(dialog->isVisible());
    QVERIFY(!f.settingsAccepted);
    // The rate typed above was valid, yet it is not taken either: OK takes all the values or none.
    QVERIFY(f.settings == before);
    QCOMPARE(f.IniFile(), ini);
    QTest::mouseClick(dialog->cancelButton, Qt::LeftButton);
    QCOMPARE(f.IniFile(), ini);
  }
};

// Q_OBJECT is used in a .cpp file here, so the .moc file has to be included after the class, or
// the class would not link.
REGISTER_QT_TEST(HolidaysDialogTest)
#include "HolidaysDialogTest.moc"
