/*
 * Drives the dialog for communication costs through real mouse and key events, then compares its
 * controls, its working copy of the settings, the drawn table and what reaches the store. Tests
 * start from fresh settings, usually through a helper that keeps the fixture and the open dialog
 * together. Edits stay in the dialog until OK is pressed; if something changed, a question comes
 * first, and its answer has to be queued in the fixture before the click. Table cells are checked
 * twice, as a zone number in the rates and as a colour in the picture.
 */
#include <QAccessible>
#include <QApplication>
#include <QTest>
#include <memory>

#include "settings/SettingsDialogOk.h"
#include "settings/ui/CommunicationCostsDialog.h"
#include "tests/settings/ui/DialogFixture.h"
#include "tests/support/QtTestRegistry.h"

namespace {

// Zone 1, the Default Rate, is drawn grey, zone 2, the Additional Rate, red and zone 3, the
// Delayed Rate, cyan.
const QColor kGrey(128, 128, 128);
const QColor kRed(255, 0, 0);
const QColor kCyan(0, 255, 255);

// The middle of the cell of an hour and a day, in pixels of the picture.
QPoint CellCentre(int hour, int day) { return QPoint(32 + 16 * hour + 8, 18 + 14 * (day - 1) + 7); }

// Reads the picture's own image rather than the screen, so the cursor frame never disturbs the
// colour. Monday 8:00, for instance, is sampled at x = 32 + 128 + 8 = 168 and y = 18 + 14 + 7 =
// 39.
QColor CellColour(const CommunicationCostsDialog& dialog, int hour, int day) {
  return dialog.ratesPicture->Image().pixelColor(CellCentre(hour, day));
}

// The colour the screen shows at a pixel of the picture, the keyboard's cursor included.
QColor ShownColour(QWidget* picture, QPoint at) { return picture->grab().toImage().pixelColor(at); }

// The dialog open on the screen over fresh settings.
struct Opened {
  // The order of these three members matters. The dialog is opened over the fixture, so the
  // fixture must be built first, and it is destroyed last because members go in reverse order.
  DialogFixture f;
  std::unique_ptr<CommunicationCostsDialog> open;
  CommunicationCostsDialog& dialog;
  explicit Opened(std::string currency = "$", bool enabled = true)
      : f(std::move(currency)), open(Open(f, enabled)), dialog(*open) {}

  // Static because it runs while the object's own members are still being initialised. The switch
  // is set before the dialog is created, so the dialog opens with it instead of seeing a change.
  static std::unique_ptr<CommunicationCostsDialog> Open(DialogFixture& f, bool enabled) {
    f.settings.commCostsOn = enabled;
    return f.Open<CommunicationCostsDialog>();
  }
};

}  // namespace

class CommCostsDialogTest : public QObject {
  Q_OBJECT

 private slots:
  void opensWithTheSettingsInItsControls() {
    DialogFixture f;
    f.settings.commCostsOn = true;
    f.settings.commConnectCharge = Money{1500};
    // Indexed by zone, and zones start at 1, so the first entry has no box compared below. Amounts
    // count ten-thousandths: 2500 shows as 0.25.
    f.settings.commRates = {Money{}, Money{1000}, Money{2500}, Money{500}};
    f.settings.commRateDelayMinutes = 5;
    // The settings take the day first and the hour second, while GetHourDaySetting takes the hour
    // first. This cell is Saturday 23:00, day 7, and comes back below as (23, 7).
    f.settings.commRateZones.At(7, 23) = 3;
    CommunicationCostsDialog dialog(f.settings, f.store, f.formats, f.boxes);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Communication Costs"));
    QCOMPARE(dialog.size(), QSize(654, 333));  // the holidays to the right of the rates
    QVERIFY(dialog.enabledBox->isChecked());
    QCOMPARE(dialog.connectChargeBox->text(), QStringLiteral("0.15"));
    QCOMPARE(dialog.rateBoxes[1]->text(), QStringLiteral("0.1"));
    QCOMPARE(dialog.rateBoxes[2]->text(), QStringLiteral("0.25"));
    QCOMPARE(dialog.rateBoxes[3]->text(), QStringLiteral("0.05"));
    QCOMPARE(dialog.delayBox->text(), QStringLiteral("5"));
    // Label 0 belongs to the charge per connection; labels 1 to 3 go with the rate boxes of the
    // same number.
    QCOMPARE(dialog.currencyUnitLabels[0]->text(), QStringLiteral("$ / connection"));
    QCOMPARE(dialog.currencyUnitLabels[3]->text(), QStringLiteral("$ / min."));
    QCOMPARE(dialog.ratesFrame->title(), QStringLiteral("Communication Costs (Payed to your Telecom Company)"));
    QCOMPARE(dialog.connectChargeLabel->text(), QStringLiteral(" Flat Rate "));
    QCOMPARE(dialog.zoneOptions[2]->text(), QStringLiteral("Additional Rate"));
    QCOMPARE(dialog.okButton->text(), QStringLiteral("&Ok"));
    QVERIFY(dialog.okButton->isDefault());
    // Rows line up: option, swatch, rate box, unit; the delay continues the third.
    QCOMPARE(dialog.zoneOptions[3]->geometry(), QRect(12, 100, 97, 17));
    QCOMPARE(dialog.zoneSwatches[3]->geometry().topLeft(), QPoint(112, 98));
    QCOMPARE(dialog.delayBox->geometry().topLeft(), QPoint(280, 98));
    QVERIFY(dialog.zoneOptions[1]->isChecked());
    // Zone 1 is chosen on opening, whatever the table holds, and filling the controls must not
    // count as a change.
    QCOMPARE(dialog.SelectedZone(), std::int16_t{1});
    QVERIFY(!dialog.Changed());
    QCOMPARE(dialog.Rates().GetHourDaySetting(23, 7), std::int16_t{3});
    QCOMPARE(CellColour(dialog, 23, 7), kCyan);
    QCOMPARE(CellColour(dialog, 0, 1), kGrey);
  }

  void withoutACurrencySymbolTheUnitsBeginWithTheBlank() {
    // Only the symbol drops out; the blank that separated it from the slash stays.
    Opened o("");
    QCOMPARE(o.dialog.currencyUnitLabels[0]->text(), QStringLiteral(" / connection"));
    QCOMPARE(o.dialog.currencyUnitLabels[1]->text(), QStringLiteral(" / min."));
  }

  void paintingADragAndARightClickIsSaved() {
    Opened o;
    QTest::mouseClick(o.dialog.zoneOptions[2], Qt::LeftButton);
    QCOMPARE(o.dialog.SelectedZone(), std::int16_t{2});
    QVERIFY(!o.dialog.Changed());  // choosing a zone is no change

    // Along the Monday row from the cell of 8:00 to that of 17:00, the button held.
    QWidget* pic = o.dialog.ratesPicture;
    // The press itself paints the first cell, and each move then enters one more, so hours 8 to 17
    // make ten painted cells.
    QTest::mousePress(pic, Qt::LeftButton, Qt::NoModifier, CellCentre(8, 2));
    for (int hour = 9; hour <= 17; ++hour) QTest::mouseMove(pic, CellCentre(hour, 2));
    QTest::mouseRelease(pic, Qt::LeftButton, Qt::NoModifier, CellCentre(17, 2));
    QVERIFY(o.dialog.Changed());
    for (int hour = 0; hour < 24; ++hour) {
      const bool painted = hour >= 8 && hour <= 17;
      // Both ends of the drag belong to it: 8 and 17 hold zone 2, while 7 and 18 keep zone 1.
      QCOMPARE(o.dialog.Rates().GetHourDaySetting(static_cast<std::int16_t>(hour), 2), std::int16_t(painted ? 2 : 1));
      QCOMPARE(CellColour(o.dialog, hour, 2), painted ? kRed : kGrey);  // drawn at once
    }
    QCOMPARE(o.dialog.Rates().GetHourDaySetting(8, 3), std::int16_t{1});  // Tuesday untouched

    // The right button sets a cell back to zone 1 even though zone 2 is still the chosen one.
    QTest::mouseClick(pic, Qt::RightButton, Qt::NoModifier, CellCentre(12, 2));
    QCOMPARE(o.dialog.Rates().GetHourDaySetting(12, 2), std::int16_t{1});
    QCOMPARE(CellColour(o.dialog, 12, 2), kGrey);

    // The answer is queued first because the question is asked and answered while the click is
    // being handled.
    o.f.boxes.answers = {MessageAnswer::Ok};
    QTest::mouseClick(o.dialog.okButton, Qt::LeftButton);
    QCOMPARE(o.f.ShownTexts(), std::vector<std::string>{kSaveSettingsQuestion});
    QCOMPARE(o.dialog.result(), int(QDialog::Accepted));
    QVERIFY(!o.dialog.isVisible());
    QVERIFY(o.f.settingsAccepted);
    // One digit per hour, 24 in all: eight untouched hours, 8 to 11 painted, 12 cleared by the
    // right click, 13 to 17 painted, six untouched. Adjacent literals join into one string.
    const std::string monday =
        "11111111"
        "2222"
        "1"
        "22222"
        "111111";
    for (int hour = 0; hour < 24; ++hour)
      QCOMPARE(o.f.settings.commRateZones.At(2, hour), std::int16_t(monday[static_cast<std::size_t>(hour)] - '0'));
    // A day is stored as one text of 24 zone digits under a key ending in its number, with Sunday
    // as day 1.
    QCOMPARE(o.f.Stored("vCommRatesDay2"), monday);
    QCOMPARE(o.f.Stored("vCommRatesDay1"), std::string(24, '1'));
    QCOMPARE(o.f.Stored("bCommCosts"), std::string("True"));
  }

  void aSwatchSelectsItsZoneForTheNextClick() {
    Opened o;
    // Clicking the colour sample must do the same as choosing the option beside it, including the
    // check mark, and it is no change of the settings either.
    QTest::mouseClick(o.dialog.zoneSwatches[3], Qt::LeftButton);
    QVERIFY(o.dialog.zoneOptions[3]->isChecked());
    QCOMPARE(o.dialog.SelectedZone(), std::int16_t{3});
    QVERIFY(!o.dialog.Changed());
    QTest::mouseClick(o.dialog.ratesPicture, Qt::LeftButton, Qt::NoModifier, CellCentre(0, 1));
    QCOMPARE(o.dialog.Rates().GetHourDaySetting(0, 1), std::int16_t{3});
    QCOMPARE(CellColour(o.dialog, 0, 1), kCyan);
  }

  void onlyALeftClickOnASwatchChoosesItsZone_data() {
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("selected");
    // Zone 1 is the choice on opening, so an ignored button shows as 1.
    QTest::newRow("left") << int(Qt::LeftButton) << 2;
    QTest::newRow("right") << int(Qt::RightButton) << 1;
    QTest::newRow("middle") << int(Qt::MiddleButton) << 1;
  }
  void onlyALeftClickOnASwatchChoosesItsZone() {
    QFETCH(int, button);
    QFETCH(int, selected);
    Opened o;
    QTest::mouseClick(o.dialog.zoneSwatches[2], static_cast<Qt::MouseButton>(button));
    QCOMPARE(o.dialog.SelectedZone(), std::int16_t(selected));
    // Exactly one option may be checked, and it must agree with the selected zone.
    for (std::size_t k = 1; k <= 3; ++k) QCOMPARE(o.dialog.zoneOptions[k]->isChecked(), int(k) == selected);
    // Painting a cell proves which zone is really in use: after an ignored click it is zone 1 over
    // zone 1, and the cell stays grey.
    QTest::mouseClick(o.dialog.ratesPicture, Qt::LeftButton, Qt::NoModifier, CellCentre(4, 4));
    QCOMPARE(CellColour(o.dialog, 4, 4), selected == 2 ? kRed : kGrey);
  }

  void aClickOutsideTheGridIsAChangeOfNoCell() {
    Opened o;
    QTest::mouseClick(o.dialog.ratesPicture, Qt::MiddleButton, Qt::NoModifier, CellCentre(3, 3));
    QVERIFY(!o.dialog.Changed());  // another button does nothing
    // At x = 10 the click lies left of the first hour, which begins at x = 32, but at the height
    // of Monday's row.
    QTest::mouseClick(o.dialog.ratesPicture, Qt::LeftButton, Qt::NoModifier, QPoint(10, 39));  // on "Mon"
    // A left click on the picture counts as a change even when it hits no cell, so the flag does
    // not come from comparing the table before and after. OK would then ask its question although
    // every cell still holds zone 1.
    QVERIFY(o.dialog.Changed());
    for (std::int16_t day = 1; day <= 7; ++day)
      for (std::int16_t hour = 0; hour < 24; ++hour)
        QCOMPARE(o.dialog.Rates().GetHourDaySetting(hour, day), std::int16_t{1});
  }

  void okWithoutChangesClosesWithoutAQuestion() {
    Opened o;
    // Copies taken before the click, so that both the settings in use and the text of the file can
    // be shown to be untouched.
    const CostSettings before = o.f.settings;
    const std::string ini = o.f.IniFile();
    QTest::mouseClick(o.dialog.okButton, Qt::LeftButton);
    QVERIFY(o.f.boxes.shown.empty());
    QCOMPARE(o.dialog.result(), int(QDialog::Accepted));
    QVERIFY(!o.dialog.isVisible());
    // The dialog closes as accepted, yet the settings are not reported as accepted, since there
    // was nothing to take over.
    QVERIFY(!o.f.settingsAccepted);
    QVERIFY(o.f.settings == before);
    QCOMPARE(o.f.IniFile(), ini);
  }

  void aCancelledQuestionLeavesTheDialogOpen() {
    Opened o;
    // Text set by the program counts as a change too, otherwise OK would close without asking.
    o.dialog.connectChargeBox->setText(QStringLiteral("2"));
    o.f.boxes.answers = {MessageAnswer::Cancel};
    QTest::mouseClick(o.dialog.okButton, Qt::LeftButton);
    QCOMPARE(o.f.ShownTexts(), std::vector<std::string>{kSaveSettingsQuestion});
    // Cancelling the question cancels only the saving: the dialog stays open and the charge in use
    // stays zero.
    QVERIFY(o.dialog.isVisible());
    QCOMPARE(o.f.settings.commConnectCharge, Money{});
    QVERIFY(!o.f.settingsAccepted);

    QTest::mouseClick(o.dialog.cancelButton, Qt::LeftButton);
    QCOMPARE(o.dialog.result(), int(QDialog::Rejected));
    QCOMPARE(o.f.settings.commConnectCharge, Money{});
    // The stored text is still the zero of the fresh settings, not the 2 typed above.
    QCOMPARE(o.f.Stored("vCommConnect"), std::string("0"));
  }

  void switchingOffDisablesTheValuesAndIsSaved() {
    Opened o;
    QTest::mouseClick(o.dialog.enabledBox, Qt::LeftButton);
    QVERIFY(!o.dialog.enabledBox->isChecked());
    QVERIFY(o.dialog.Changed());
    // The list's type is spelled out because the elements are pointers to different widget
    // classes, from which none could be deduced. On failure the message names the widget.
    for (QWidget* w : std::initializer_list<QWidget*>{
             o.dialog.connectChargeBox, o.dialog.rateBoxes[2], o.dialog.delayBox, o.dialog.zoneOptions[1],
             o.dialog.currencyUnitLabels[0], o.dialog.delayLabel, o.dialog.ratesPicture})
      QVERIFY2(!w->isEnabled(), qPrintable(w->objectName()));
    // The swatches and the frame stay enabled along with the two buttons; only the values, their
    // labels and the table are switched off.
    for (QWidget* w : std::initializer_list<QWidget*>{o.dialog.zoneSwatches[2], o.dialog.ratesFrame, o.dialog.okButton,
                                                      o.dialog.cancelButton})
      QVERIFY2(w->isEnabled(), qPrintable(w->objectName()));
    // A disabled box takes the button colour as its background, so it looks like part of the
    // dialog's face.
    const QColor face = QApplication::palette().color(QPalette::Button);
    QCOMPARE(o.dialog.rateBoxes[1]->palette().color(QPalette::Disabled, QPalette::Base), face);

    // Switched-off pictures take no paint.
    QTest::mouseClick(o.dialog.ratesPicture, Qt::LeftButton, Qt::NoModifier, CellCentre(5, 5));
    QCOMPARE(o.dialog.Rates().GetHourDaySetting(5, 5), std::int16_t{1});

    // Switching on again must bring back the normal background as well as the enabled state.
    QTest::mouseClick(o.dialog.enabledBox, Qt::LeftButton);
    QVERIFY(o.dialog.delayBox->isEnabled());
    QCOMPARE(o.dialog.delayBox->palette().color(QPalette::Active, QPalette::Base),
             QApplication::palette().color(QPalette::Active, QPalette::Base));
    // The third click leaves the costs off. They were on at opening, so the save below has a real
    // difference to write.
    QTest::mouseClick(o.dialog.enabledBox, Qt::LeftButton);

    o.f.boxes.answers = {MessageAnswer::Ok};
    QTest::mouseClick(o.dialog.okButton, Qt::LeftButton);
    QVERIFY(!o.f.settings.commCostsOn);
    QCOMPARE(o.f.Stored("bCommCosts"), std::string("False"));
    QVERIFY(o.f.settingsAccepted);
  }

  // The rows together fix the order in which OK takes the values: charge per connection, delay,
  // then rates 1 to 3. A bad charge leaves everything after it untaken, a bad delay leaves only
  // the charge, and a bad second rate leaves the charge, the delay and the first rate.
  void invalidValueIsReportedAndFocusedAfterAPartialTake_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("takenRates");  // rates 1.. taken before the failure
    QTest::addColumn<bool>("connectTaken");
    QTest::addColumn<bool>("delayTaken");
    QTest::newRow("letters in the second rate") << "txtRate2"
                                                << "abc" << 1 << true << true;
    QTest::newRow("empty third rate") << "txtRate3"
                                      << "" << 2 << true << true;
    // The delay is a signed 16-bit number, whose largest value is 32767.
    QTest::newRow("delay beyond 16 bits") << "txtDelay"
                                          << "40000" << 0 << true << false;
    QTest::newRow("letters per connection") << "txtComCon"
                                            << "x1" << 0 << false << false;
  }

  void invalidValueIsReportedAndFocusedAfterAPartialTake() {
    QFETCH(QString, box);
    QFETCH(QString, text);
    QFETCH(int, takenRates);
    QFETCH(bool, connectTaken);
    QFETCH(bool, delayTaken);
    // Opened switched off and then switched on by a click, so that the switch in the dialog's copy
    // shows whether it was taken before the failure.
    Opened o("$", false);
    QTest::mouseClick(o.dialog.enabledBox, Qt::LeftButton);  // on
    o.dialog.connectChargeBox->setText(QStringLiteral("0.5"));
    o.dialog.delayBox->setText(QStringLiteral("7"));
    // Gives the rates 0.1, 0.2 and 0.3, which are 1000, 2000 and 3000 units, so a taken rate k can
    // be checked as 1000 * k.
    for (std::size_t k = 1; k <= 3; ++k) o.dialog.rateBoxes[k]->setText(QStringLiteral("0.%1").arg(k));
    QTest::mouseClick(o.dialog.ratesPicture, Qt::LeftButton, Qt::NoModifier, CellCentre(0, 1));  // paints zone 1
    QTest::mouseClick(o.dialog.zoneOptions[3], Qt::LeftButton);
    // Zone 3 at Sunday 1:00 is the mark that tells later whether the table was taken.
    QTest::mouseClick(o.dialog.ratesPicture, Qt::LeftButton, Qt::NoModifier, CellCentre(1, 1));
    auto* field = o.dialog.findChild<QLineEdit*>(box);
    QVERIFY(field);
    // The bad text goes in last, since the valid values set above would overwrite it.
    field->setText(text);
    const std::string ini = o.f.IniFile();

    // Two boxes appear in one click, the question and then the report of the bad value, so two
    // answers are needed.
    o.f.boxes.answers = {MessageAnswer::Ok, MessageAnswer::Ok};
    QTest::mouseClick(o.dialog.okButton, Qt::LeftButton);
    QCOMPARE(o.f.ShownTexts(), (std::vector<std::string>{kSaveSettingsQuestion, "Data Not Valid! "}));
    QCOMPARE(o.f.boxes.shown[1].icon, MessageIcon::Exclamation);
    QCOMPARE(o.f.boxes.shown[1].buttons, MessageButtons::Ok);
    QVERIFY(o.dialog.isVisible());
    // Asks the dialog for its focus widget, not the application, so the check holds even when the
    // window is not the active one.
    QCOMPARE(o.dialog.focusWidget(), static_cast<QWidget*>(field));
    QVERIFY(!o.f.settingsAccepted);

    // What came before the failing box is taken into the dialog's copy; nothing is saved or put in use.
    QCOMPARE(o.f.settings.commConnectCharge, Money{});
    // The dialog's own copy, separate from the settings in the fixture, which the line above shows
    // to be still at zero.
    const CostSettings& s = o.dialog.Settings();
    QVERIFY(s.commCostsOn);
    QCOMPARE(s.commConnectCharge, connectTaken ? Money{5000} : Money{});
    QCOMPARE(s.commRateDelayMinutes, std::int16_t(delayTaken ? 7 : 0));
    for (int k = 1; k <= 3; ++k)
      QCOMPARE(s.commRates[static_cast<std::size_t>(k)], k <= takenRates ? Money{1000 * k} : Money{});
    // The cell was painted with zone 3 on the screen, but the copy still holds zone 1 because the
    // failure came first.
    QCOMPARE(s.commRateZones.At(1, 1), std::int16_t{1});  // the table is taken last
    QCOMPARE(o.f.IniFile(), ini);
  }

  // Without a mouse: the arrows choose the rate and move over the table, Space sets
  // the chosen rate, Shift with an arrow paints on, Delete goes back to the Default Rate.
  void theKeysSetTheRatesOfTheTable() {
    Opened o;
    o.dialog.activateWindow();
    // The application reports a focus widget only for the active window, so the checks below need
    // this wait.
    QVERIFY(QTest::qWaitForWindowActive(&o.dialog));
    o.dialog.zoneOptions[1]->setFocus(Qt::TabFocusReason);
    QTest::keyClick(o.dialog.zoneOptions[1], Qt::Key_Down);
    QVERIFY(o.dialog.zoneOptions[2]->isChecked());
    QCOMPARE(o.dialog.SelectedZone(), std::int16_t{2});
    RatePicture* pic = o.dialog.ratesPicture;
    // Tab goes to whichever widget has the focus at the time. The limit of ten presses makes a
    // broken tab order fail at the next line instead of looping for ever.
    for (int presses = 0; QApplication::focusWidget() != pic && presses < 10; ++presses)
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), pic);
    QVERIFY(!o.dialog.Changed());

    // The cursor starts at Sunday's first hour and stops at the grid's edges.
    QTest::keyClick(pic, Qt::Key_Left);
    QTest::keyClick(pic, Qt::Key_Up);
    QCOMPARE(pic->CursorHour(), 0);
    QCOMPARE(pic->CursorDay(), 1);
    QTest::keyClick(pic, Qt::Key_Down);  // Monday
    // Eight steps from hour 0 put the cursor on 8:00, and moving without Shift paints nothing.
    for (int i = 0; i < 8; ++i) QTest::keyClick(pic, Qt::Key_Right);
    QTest::keyClick(pic, Qt::Key_Space);
    // Paints 9:00, 10:00 and 11:00, each as the cursor arrives there.
    for (int i = 0; i < 3; ++i) QTest::keyClick(pic, Qt::Key_Right, Qt::ShiftModifier);
    QTest::keyClick(pic, Qt::Key_Delete);  // 11:00 back to the Default Rate
    // End jumps to the last hour, 23:00, in the same row.
    QTest::keyClick(pic, Qt::Key_End);
    QTest::keyClick(pic, Qt::Key_Space);
    // More presses than there are hours: the cursor must stay at 23 and not wrap to the next day.
    for (int i = 0; i < 30; ++i) QTest::keyClick(pic, Qt::Key_Right);
    QCOMPARE(pic->CursorHour(), 23);
    QVERIFY(o.dialog.Changed());

    // Hours 8 to 10 and 23 hold zone 2. Hour 11 was painted and then deleted, and 12 to 22 were
    // only passed over.
    const std::string monday =
        "11111111"
        "222"
        "1"
        "11111111111"
        "2";
    for (int hour = 0; hour < 24; ++hour) {
      const bool painted = monday[static_cast<std::size_t>(hour)] == '2';
      QCOMPARE(o.dialog.Rates().GetHourDaySetting(static_cast<std::int16_t>(hour), 2), std::int16_t(painted ? 2 : 1));
      QCOMPARE(CellColour(o.dialog, hour, 2), painted ? kRed : kGrey);
      QCOMPARE(o.dialog.Rates().GetHourDaySetting(static_cast<std::int16_t>(hour), 3), std::int16_t{1});
    }
    // On the screen the cursor frames its cell, whose colour stays in sight inside.
    const QRect cursor = RatePicture::CellRect(23, 2);
    const QColor ink = pic->palette().color(QPalette::WindowText);
    // The frame lies over the border (button face) and the lit lower edge, not in the drawing.
    for (const QPoint at : {cursor.topLeft() + QPoint(0, 7), cursor.topLeft() + QPoint(7, 13)}) {
      // The same pixel is read twice: on the screen it has the ink of the frame, in the picture's
      // image it does not, so the cursor never becomes part of the drawing.
      QCOMPARE(ShownColour(pic, at), ink);
      QVERIFY(pic->Image().pixelColor(at) != ink);
    }
    QCOMPARE(ShownColour(pic, CellCentre(23, 2)), kRed);
    // The neighbouring cell has no frame, although the cursor passed over it.
    QVERIFY(ShownColour(pic, RatePicture::CellRect(22, 2).topLeft() + QPoint(0, 7)) != ink);
    // Enter still presses OK, as it does in every box.
    o.f.boxes.answers = {MessageAnswer::Ok};
    QTest::keyClick(pic, Qt::Key_Return);
    QCOMPARE(o.f.ShownTexts(), std::vector<std::string>{kSaveSettingsQuestion});
    QVERIFY(o.f.settingsAccepted);
    // The keys lead to the same stored text as the mouse would, one zone digit per hour.
    QCOMPARE(o.f.Stored("vCommRatesDay2"), monday);
  }

  // The frame is the keyboard's: it goes when the focus leaves the table.
  void theCursorShowsOnlyWhileTheTableHasTheFocus() {
    Opened o;
    o.dialog.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&o.dialog));
    RatePicture* pic = o.dialog.ratesPicture;
    // A point halfway down the left edge of Sunday's first cell, where the cursor stands on
    // opening and the frame is drawn.
    const QPoint edge = RatePicture::CellRect(0, 1).topLeft() + QPoint(0, 7);
    const QColor ink = pic->palette().color(QPalette::WindowText);
    pic->setFocus(Qt::TabFocusReason);
    QCOMPARE(ShownColour(pic, edge), ink);
    // Tab leaves the table rather than moving from cell to cell; otherwise the keyboard could not
    // get past it.
    QTest::keyClick(pic, Qt::Key_Tab);
    QVERIFY(!pic->hasFocus());
    QVERIFY(ShownColour(pic, edge) != ink);
  }

  // A click moves the cursor, so the keys go on where the mouse was; a screen reader
  // hears the day, the hours and the rate of the cell under the cursor.
  void aScreenReaderHearsTheCellUnderTheCursor() {
    Opened o;
    o.dialog.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&o.dialog));
    RatePicture* pic = o.dialog.ratesPicture;
    // Asks for the table the way a screen reader's bridge does, through Qt's accessibility
    // interface rather than the widget's own methods.
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(pic);
    QVERIFY(table);
    QCOMPARE(table->role(), QAccessible::Table);
    QCOMPARE(table->text(QAccessible::Name), QStringLiteral("Rate table"));
    QVERIFY(table->text(QAccessible::Description).contains(QStringLiteral("arrow keys")));
    QAccessibleTableInterface* grid = table->tableInterface();
    QVERIFY(grid);
    QCOMPARE(grid->rowCount(), 7);
    QCOMPARE(grid->columnCount(), 24);
    // Rows count from 0 and days from 1, so row 1 is day 2, Monday.
    QCOMPARE(grid->rowDescription(1), QStringLiteral("Monday"));
    // Seven days of 24 hours, with a child for each cell and none for the headings.
    QCOMPARE(table->childCount(), 168);

    // Paints zone 1 over zone 1, so the cell keeps its Default Rate while the focus and the cursor
    // move to it.
    QTest::mouseClick(pic, Qt::LeftButton, Qt::NoModifier, CellCentre(5, 3));
    QVERIFY(pic->hasFocus());
    QCOMPARE(pic->CursorHour(), 5);
    QCOMPARE(pic->CursorDay(), 3);
    QAccessibleInterface* cell = table->focusChild();
    QVERIFY(cell);
    // Day 3 is row 2 and the hour is the column. Its child index runs row by row: 2 * 24 + 5 = 53.
    // All of these ways must lead to the same interface object, and the index must lead back.
    QCOMPARE(cell, grid->cellAt(2, 5));
    QCOMPARE(table->child(2 * 24 + 5), cell);
    QCOMPARE(table->indexOfChild(cell), 2 * 24 + 5);
    QCOMPARE(cell->role(), QAccessible::Cell);
    QVERIFY(cell->state().focused);
    QCOMPARE(cell->text(QAccessible::Name), QStringLiteral("Tuesday 05:00 to 06:00: Default Rate"));
    QCOMPARE(cell->tableCellInterface()->rowIndex(), 2);
    QCOMPARE(cell->tableCellInterface()->columnIndex(), 5);

    QTest::mouseClick(o.dialog.zoneSwatches[3], Qt::LeftButton);  // the Delayed Rate
    // Puts the focus back on the table after the swatch was clicked; the cursor has stayed on
    // Tuesday 5:00, so Space sets that cell.
    pic->setFocus(Qt::TabFocusReason);
    QTest::keyClick(pic, Qt::Key_Space);
    // The interface obtained earlier is used again: its name follows the table's present rate, not
    // the one it had when first asked.
    QCOMPARE(cell->text(QAccessible::Name), QStringLiteral("Tuesday 05:00 to 06:00: Delayed Rate"));
    QCOMPARE(CellColour(o.dialog, 5, 3), kCyan);
    QTest::keyClick(pic, Qt::Key_Right);
    QCOMPARE(table->focusChild()->text(QAccessible::Name), QStringLiteral("Tuesday 06:00 to 07:00: Default Rate"));
    // The focused state goes with the cursor, so the old cell loses it although the table itself
    // keeps the focus.
    QVERIFY(!cell->state().focused);
  }

  // Switched off, the table takes neither the focus nor the keys.
  void aSwitchedOffTableTakesNoKeys() {
    Opened o("$", false);
    RatePicture* pic = o.dialog.ratesPicture;
    QVERIFY(!pic->isEnabled());
    QTest::keyClick(pic, Qt::Key_Space);
    // Sunday 0:00 is where the cursor starts, so a key that got through would act on this cell.
    // Zone 1 is also what Space would set there, which is why the check for no change follows.
    QCOMPARE(o.dialog.Rates().GetHourDaySetting(0, 1), std::int16_t{1});
    QVERIFY(!o.dialog.Changed());
  }
};

// The class with Q_OBJECT is defined in a source file and not in a header, so the code moc
// generates for it has to be included here, after the class.
REGISTER_QT_TEST(CommCostsDialogTest)
#include "CommCostsDialogTest.moc"
