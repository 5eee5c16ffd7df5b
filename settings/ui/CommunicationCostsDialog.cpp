/*
 * Runs the communication-costs dialog. The constructor creates the controls, then fills them from
 * the settings held by the base class. While the dialog is open, edits live in three places: the
 * boxes, the rate table and the list of holidays, and each edit raises the changed flag. Mouse,
 * keys and swatches all work through the one selected rate and one routine for setting a cell. On
 * OK the boxes are gathered as plain texts and taken together with the rate table into the
 * settings, which are then stored. Weekdays count from 1 for Sunday throughout, zones from 1 to 3.
 */
#include "settings/ui/CommunicationCostsDialog.h"

#include <QKeyEvent>
#include <QLocale>
#include <QMouseEvent>
#include <algorithm>

#include "costs/CurrencySymbol.h"
#include "settings/CostSettingsIni.h"
#include "settings/ui/DialogFrame.h"
#include "settings/ui/DialogGrowth.h"
#include "widgets/PaletteColors.h"

namespace {

// The swatches, which are also the colours of the zones in the table.
const std::array<QColor, 4> kZoneColors = {QColor(), QColor(128, 128, 128), QColor(255, 0, 0), QColor(0, 255, 255)};
// By zone number, in twips, with element 0 unused. Options and unit labels stand at these tops,
// swatches and boxes 30 higher: zone 1 has its option at 780 and its box at 750. The delay's
// controls share the row of zone 3.
constexpr std::array<int, 4> kRowTops = {0, 780, 1140, 1500};

// The locale's "ddd" names, Sunday first.
std::array<std::string, 7> ShortDayNames() {
  // Qt counts weekdays from Monday as 1 to Sunday as 7, so day 1 asks for Qt's 7, day 2 for 1
  // (Monday) and day 7 for 6 (Saturday).
  std::array<std::string, 7> names;
  const QLocale locale;
  for (int day = 1; day <= 7; ++day)
    names[static_cast<std::size_t>(day - 1)] =
        locale.dayName(day == 1 ? 7 : day - 1, QLocale::ShortFormat).toStdString();
  return names;
}

QString Qs(const std::string& s) { return QString::fromStdString(s); }

// Numbered as the zones; element 0 unused.
constexpr const char* kZoneCaptions[] = {"", QT_TRANSLATE_NOOP("CommunicationCostsDialog", "Default Rate"),
                                         QT_TRANSLATE_NOOP("CommunicationCostsDialog", "Additional Rate"),
                                         QT_TRANSLATE_NOOP("CommunicationCostsDialog", "Delayed Rate")};
// A swatch shows a colour and no text, so these names are what a screen reader has to tell them
// apart.
constexpr const char* kSwatchNames[] = {"", QT_TRANSLATE_NOOP("CommunicationCostsDialog", "Colour of the Default Rate"),
                                        QT_TRANSLATE_NOOP("CommunicationCostsDialog", "Colour of the Additional Rate"),
                                        QT_TRANSLATE_NOOP("CommunicationCostsDialog", "Colour of the Delayed Rate")};
constexpr const char* kRateBoxNames[] = {"", QT_TRANSLATE_NOOP("CommunicationCostsDialog", "Default Rate per minute"),
                                         QT_TRANSLATE_NOOP("CommunicationCostsDialog", "Additional Rate per minute"),
                                         QT_TRANSLATE_NOOP("CommunicationCostsDialog", "Delayed Rate per minute")};

}  // namespace

CommunicationCostsDialog::CommunicationCostsDialog(const CostSettings& settings, SettingsStore& store,
                                                   const RegionalFormats& formats, MessageBoxes& boxes, QWidget* parent)
    : CostSettingsDialog(settings, store, formats, boxes, parent) {
  setObjectName(QStringLiteral("frmCCosts"));
  SetUpFixedDialog(*this, tr("Communication Costs"), 9810, 4995);
  // Everything after this uses the control pointers, which are not set before it has run.
  CreateControls();
  // Taller, the holiday list shows more; the rate table has a cell for every hour already.
  auto* growth = new DialogGrowth(*this, Qt::Vertical);
  // The frame and the list follow the bottom edge alone, so they stretch. The controls below the
  // list follow with top and bottom, so they move down and keep their height.
  for (QWidget* w : std::initializer_list<QWidget*>{holidaysFrame, holidayList}) growth->Follow(w, Qt::BottomEdge);
  for (QWidget* w : std::initializer_list<QWidget*>{removeHolidayButton, holidayRatesDayLabel, holidayRatesDayList,
                                                    okButton, cancelButton})
    growth->Follow(w, Qt::TopEdge | Qt::BottomEdge);
  // Comes after the controls are made and connected, so filling them sends the same signals as
  // typing does; Load clears the changed flag afterwards.
  Load();
  TabToChosenOptions(*this);
  FitCaptions(*this);
}

void CommunicationCostsDialog::CreateControls() {
  enabledBox = PlaceTwips(new QCheckBox(tr("Enabled / Disabled"), this), "chEnabled", 120, 120, 2235, 255);
  enabledBox->setAccessibleName(tr("Communication costs"));
  enabledBox->setAccessibleDescription(tr("Checked when telephone costs are computed."));
  ratesFrame = PlaceTwips(new QGroupBox(tr("Communication Costs (Payed to your Telecom Company)"), this), "fraRates",
                          120, 420, 6855, 3975);
  connectChargeLabel = NewLabel(ratesFrame, "lblComCon", tr(" Flat Rate "), 420, 360, 1215, 255);
  connectChargeBox = PlaceTwips(new QLineEdit(ratesFrame), "txtComCon", 2040, 300, 855, 285);
  connectChargeLabel->setBuddy(connectChargeBox);
  connectChargeBox->setAccessibleName(tr("Flat rate per connection"));
  // Element 0 is the unit of the charge per connection. Elements 1 to 3 belong to the zones and
  // are made in the loop below.
  currencyUnitLabels[0] = NewLabel(ratesFrame, "lbCUnit0", QString(), 2940, 360, 1695, 255);
  for (std::size_t k = 1; k <= 3; ++k) {
    const int top = kRowTops[k];
    const QByteArray n = QByteArray::number(static_cast<int>(k));
    zoneOptions[k] = PlaceTwips(new QRadioButton(tr(kZoneCaptions[k]), ratesFrame), ("optRate" + n).constData(), 180,
                                top, 1455, 255);
    zoneOptions[k]->setAccessibleDescription(tr("The rate that the rate table's left mouse button and Space key set."));
    zoneSwatches[k] = NewLabel(ratesFrame, ("lblColorRate" + n).constData(), QString(), 1680, top - 30, 315, 285);
    zoneSwatches[k]->setFrameStyle(QFrame::Box | QFrame::Plain);
    // A label does not paint its palette's Window colour by itself; without this the swatch would
    // show no colour.
    zoneSwatches[k]->setAutoFillBackground(true);
    QPalette swatch = zoneSwatches[k]->palette();
    swatch.setColor(QPalette::Window, kZoneColors[k]);
    zoneSwatches[k]->setPalette(swatch);
    // QLabel has no clicked signal, so eventFilter watches for the mouse button being let go here.
    zoneSwatches[k]->installEventFilter(this);
    zoneSwatches[k]->setAccessibleName(tr(kSwatchNames[k]));
    rateBoxes[k] = PlaceTwips(new QLineEdit(ratesFrame), ("txtRate" + n).constData(), 2040, top - 30, 855, 285);
    rateBoxes[k]->setAccessibleName(tr(kRateBoxNames[k]));
    currencyUnitLabels[k] = NewLabel(ratesFrame, ("lbCUnit" + n).constData(), QString(), 2940, top, 795, 255);
    // Choosing another zone sends toggled twice, once from the option going off and once from the
    // one going on. Only the second says what is chosen now.
    connect(zoneOptions[k], &QRadioButton::toggled, this, [this](bool on) {
      if (on) ZoneOptionClicked();
    });
  }
  delayLabel = NewLabel(ratesFrame, "lblDelay", tr("Delay"), 3720, 1500, 615, 255);
  delayBox = PlaceTwips(new QLineEdit(ratesFrame), "txtDelay", 4200, 1470, 735, 285);
  delayLabel->setBuddy(delayBox);
  delayBox->setAccessibleName(tr("Delay of the Delayed Rate"));
  delayUnitLabel = NewLabel(ratesFrame, "lblTUnit", tr("min."), 4980, 1500, 495, 255);

  // A sunken picture box; the table draws inside its border, in pixels.
  auto* border = PlaceTwips(new QFrame(ratesFrame), "picRatesBorder", 180, 1860, 6495, 1935);
  border->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  border->setLineWidth(2);
  // The border is 2 pixels wide on each side, so the picture is 4 smaller both ways and starts at
  // 2, 2. Larger, it would cover the border.
  ratesPicture = new RatePicture(border, border->width() - 4, border->height() - 4);
  ratesPicture->setObjectName(QStringLiteral("picRates"));
  ratesPicture->move(2, 2);
  ratesPicture->onMouse = [this](Qt::MouseButtons buttons, QPointF at) { RatesPictureMouse(buttons, at); };
  // The chosen rate is read when the key is pressed, not when this is connected, so a change of
  // zone applies to the next key. Code 1 is the Default Rate.
  ratesPicture->onKeySet = [this](int hour, int day, bool toDefault) {
    SetRateCell(hour, day, toDefault ? std::int16_t{1} : selectedRate_);
  };
  ratesPicture->cellName = [this](int hour, int day) { return RateCellName(hour, day); };
  ratesPicture->setAccessibleName(tr("Rate table"));
  ratesPicture->setAccessibleDescription(
      tr("The rate of every hour of the week, a row for each day. The arrow keys, Home and End move between the "
         "hours; Space sets the hour to the chosen rate, Delete back to the Default Rate, and an arrow key with Shift "
         "sets every hour it passes. The left mouse button paints the chosen rate, the right one the Default Rate."));

  CreateHolidayControls();
  PlaceButtons(4380, 4560);

  // Switching the costs on or off is an edit too, even when no other value is touched.
  connect(enabledBox, &QCheckBox::toggled, this, [this] {
    ApplyEnabling();
    changed_ = true;
  });
  for (QLineEdit* box : {connectChargeBox, rateBoxes[1], rateBoxes[2], rateBoxes[3], delayBox})
    connect(box, &QLineEdit::textChanged, this, [this] { changed_ = true; });
}

void CommunicationCostsDialog::CreateHolidayControls() {
  holidaysFrame = PlaceTwips(new QGroupBox(tr("Holidays"), this), "fraHolidays", 7095, 420, 2595, 3975);
  //: The dates are typed in this form in every language.
  holidayDateLabel = NewLabel(holidaysFrame, "lblHolidayDate", tr("&Date (YYYY-MM-DD)"), 120, 300, 2355, 255);
  holidayDateBox = PlaceTwips(new QLineEdit(holidaysFrame), "txtHolidayDate", 120, 570, 1335, 285);
  holidayDateLabel->setBuddy(holidayDateBox);
  holidayDateBox->setAccessibleName(tr("Holiday date"));
  //: The dates are typed in this form in every language.
  holidayDateBox->setToolTip(tr("YYYY-MM-DD for one day, MM-DD for that day of every year"));
  holidayDateBox->setAccessibleDescription(holidayDateBox->toolTip());
  addHolidayButton = PlaceTwips(new QPushButton(tr("&Add"), holidaysFrame), "cmdAddHoliday", 1560, 555, 915, 315);
  addHolidayButton->setAccessibleDescription(tr("Adds the date typed to the holidays."));
  holidayList = PlaceTwips(new QListWidget(holidaysFrame), "lstHolidays", 120, 960, 2355, 1950);
  holidayList->setAccessibleName(tr("Holidays"));
  removeHolidayButton =
      PlaceTwips(new QPushButton(tr("&Remove"), holidaysFrame), "cmdRemoveHoliday", 120, 3000, 1095, 315);
  removeHolidayButton->setAccessibleDescription(tr("Removes the holiday chosen in the list."));
  holidayRatesDayLabel = NewLabel(holidaysFrame, "lblHolidayRatesDay", tr("&Billed like"), 120, 3480, 975, 255);
  holidayRatesDayList = PlaceTwips(new QComboBox(holidaysFrame), "cboHolidayRatesDay", 1080, 3435, 1395, 315);
  holidayRatesDayLabel->setBuddy(holidayRatesDayList);
  holidayRatesDayList->setAccessibleName(tr("Holidays billed like"));
  holidayRatesDayList->setAccessibleDescription(tr("The weekday whose rates a holiday is charged at."));
  const QLocale locale;
  // Filled in the order Sunday to Saturday, so entry 0 is weekday 1. Load and Form convert with
  // that difference of one and depend on this order.
  for (int day = 1; day <= 7; ++day) holidayRatesDayList->addItem(locale.dayName(day == 1 ? 7 : day - 1));

  // Buttons in a QDialog are auto-default unless told otherwise, and would then take over Enter
  // from the dialog's default button while they have the focus.
  for (QPushButton* button : {addHolidayButton, removeHolidayButton}) button->setAutoDefault(false);
  connect(addHolidayButton, &QPushButton::clicked, this, [this] { AddHoliday(); });
  holidayDateBox->installEventFilter(this);  // Enter there adds the date
  connect(removeHolidayButton, &QPushButton::clicked, this, [this] { RemoveHoliday(); });
  // A date typed but not added is taken by OK, so typing counts as a change.
  connect(holidayDateBox, &QLineEdit::textChanged, this, [this] { changed_ = true; });
  connect(holidayRatesDayList, &QComboBox::currentIndexChanged, this, [this] { changed_ = true; });
}

// Rebuilds the whole list from holidays_. RemoveHoliday turns a row back into a holiday by its
// position, so the order here, dated ones first and then yearly ones, must match the arithmetic
// there.
void CommunicationCostsDialog::ShowHolidays() {
  holidayList->clear();
  for (const std::int64_t day : holidays_.days) holidayList->addItem(Qs(FormatIsoDate(DateTime{day * kSecondsPerDay})));
  // Those of every year follow the dated ones.
  for (const std::int16_t monthDay : holidays_.yearly) holidayList->addItem(Qs(FormatYearlyHoliday(monthDay)));
}

// Shared by the Add button and Enter in the date box. Blank text is passed over silently. Text
// that is no holiday is reported and left selected in the box, so that typing replaces it.
void CommunicationCostsDialog::AddHoliday() {
  const std::string text = holidayDateBox->text().trimmed().toStdString();
  if (text.empty()) return;
  if (!AddTypedHoliday(holidays_, text)) {
    ReportInvalid(boxes_, kNotAHoliday, holidayDateBox);
    holidayDateBox->selectAll();
    return;
  }
  ShowHolidays();
  // Looks for the row that reads exactly as typed. When none does, the date is still added and
  // just no row is chosen.
  const auto added = holidayList->findItems(Qs(text), Qt::MatchExactly);
  if (!added.isEmpty()) holidayList->setCurrentItem(added.constFirst());
  // Form hands any text left in this box to OK as a date still to be taken, so an added date must
  // not stay here.
  holidayDateBox->clear();
  changed_ = true;
}

// Maps the chosen row to one of the two holiday lists. With 3 dated and 2 yearly holidays, row 2
// is the last dated one and row 4 is yearly element 4 - 3 = 1.
void CommunicationCostsDialog::RemoveHoliday() {
  const int row = holidayList->currentRow();
  // The current row is -1 when nothing is chosen.
  if (row < 0) return;
  const auto index = static_cast<std::size_t>(row);
  if (index < holidays_.days.size()) holidays_.Remove(holidays_.days[index]);
  else if (index - holidays_.days.size() < holidays_.yearly.size())
    holidays_.RemoveYearly(holidays_.yearly[index - holidays_.days.size()]);
  else return;
  ShowHolidays();
  // The holiday that moved up into the row is chosen next, so Remove can be pressed repeatedly.
  // After the last row, the new last one is chosen; an emptied list gives -1, which is no choice.
  holidayList->setCurrentRow(std::min(row, holidayList->count() - 1));
  changed_ = true;
}

void CommunicationCostsDialog::Load() {
  rates_.Output(ratesPicture);
  rates_.DayNames(ShortDayNames());
  rates_.SetColors(LookColorsOf(ratesPicture->palette()));
  // The colours are read back from the swatches, so the table and the swatches beside the options
  // cannot differ.
  rates_.RateColor1(ToSurfaceColor(zoneSwatches[1]->palette().color(QPalette::Window)));
  rates_.RateColor2(ToSurfaceColor(zoneSwatches[2]->palette().color(QPalette::Window)));
  rates_.RateColor3(ToSurfaceColor(zoneSwatches[3]->palette().color(QPalette::Window)));
  LoadRateTable(rates_, settings_.commRateZones);

  const QString symbol = Qs(GetCurrencySymbol(formats_));
  //: %1 is the currency symbol, left out when the regional settings have none.
  currencyUnitLabels[0]->setText(tr("%1 / connection").arg(symbol));
  //: %1 is the currency symbol, left out when the regional settings have none.
  for (std::size_t k = 1; k <= 3; ++k) currencyUnitLabels[k]->setText(tr("%1 / min.").arg(symbol));
  // Must follow the label texts set above, since the descriptions are made from them.
  DescribeUnits();

  const CommCostsBoxTexts form = CommCostsBoxTextsOf(settings_, formats_.DecimalSeparator());
  enabledBox->setChecked(form.enabledBox);
  connectChargeBox->setText(Qs(form.connectChargeBox));
  for (std::size_t k = 1; k <= 3; ++k) rateBoxes[k]->setText(Qs(form.rateBoxes[k - 1]));
  delayBox->setText(Qs(form.delayBox));
  holidays_ = form.holidays;
  ShowHolidays();
  // A stored weekday outside 1 to 7 is shown as the nearest valid one: 0 becomes 1, entry 0
  // (Sunday), and 9 becomes 7, entry 6 (Saturday).
  holidayRatesDayList->setCurrentIndex(std::clamp<int>(form.holidays.ratesDay, 1, 7) - 1);

  zoneOptions[1]->setChecked(true);
  selectedRate_ = 1;
  // Called here as well as from the check box's signal: a new check box is unchecked, so loading
  // costs that are switched off toggles nothing and would leave the controls enabled.
  ApplyEnabling();
  // Filling the boxes above has set the flag through their signals. Cleared any earlier, the
  // dialog would count as changed before the user did anything.
  changed_ = false;

  // Drawn once here, after the surface, day names, colours and zones have been set.
  rates_.ReDraw();
  rates_.autoRedraw = true;
}

// Makes the controls usable only while the costs are switched on. They are named one by one, so a
// new control has to be added here to follow the check box, which itself stays enabled so that it
// can be switched back.
void CommunicationCostsDialog::ApplyEnabling() {
  const bool on = enabledBox->isChecked();
  for (QWidget* w : std::initializer_list<QWidget*>{connectChargeLabel,
                                                    connectChargeBox,
                                                    currencyUnitLabels[0],
                                                    currencyUnitLabels[1],
                                                    currencyUnitLabels[2],
                                                    currencyUnitLabels[3],
                                                    zoneOptions[1],
                                                    zoneOptions[2],
                                                    zoneOptions[3],
                                                    rateBoxes[1],
                                                    rateBoxes[2],
                                                    rateBoxes[3],
                                                    delayLabel,
                                                    delayBox,
                                                    delayUnitLabel,
                                                    ratesPicture,
                                                    holidayDateLabel,
                                                    holidayDateBox,
                                                    addHolidayButton,
                                                    holidayList,
                                                    removeHolidayButton,
                                                    holidayRatesDayLabel,
                                                    holidayRatesDayList})
    w->setEnabled(on);
  for (QWidget* box : std::initializer_list<QWidget*>{connectChargeBox, rateBoxes[1], rateBoxes[2], rateBoxes[3],
                                                      delayBox, holidayDateBox, holidayList})
    ShowSwitchedOn(*box, on);
}

// Finds the checked option. Radio buttons with the same parent exclude each other, so at most one
// is checked; with none, the selected rate stays as it was.
void CommunicationCostsDialog::ZoneOptionClicked() {
  for (std::int16_t k = 1; k <= 3; ++k) {
    if (zoneOptions[static_cast<std::size_t>(k)]->isChecked()) {
      selectedRate_ = k;
      return;
    }
  }
}

bool CommunicationCostsDialog::eventFilter(QObject* watched, QEvent* event) {
  // Enter in the date box adds the date, as Add does, instead of pressing OK.
  if (watched == holidayDateBox && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      AddHoliday();
      // Stops the key here, so it never reaches the dialog's default button. That holds for an
      // empty box too, where Enter does nothing.
      return true;
    }
  }
  // A click is the left button let go over the swatch; the other buttons choose nothing.
  if (event->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
    // The position is relative to the swatch. A button pressed on it but let go outside therefore
    // chooses nothing.
    const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
    for (std::size_t k = 1; k <= 3; ++k) {
      if (watched == zoneSwatches[k] && zoneSwatches[k]->rect().contains(at)) {
        // Checking the option sends its toggled signal, which updates the selected rate; setting
        // it here too is not needed.
        zoneOptions[k]->setChecked(true);
        return true;
      }
    }
  }
  return QDialog::eventFilter(watched, event);
}

// Without a currency symbol a label reads " / min.", and trimming leaves "/ min." to be read out.
void CommunicationCostsDialog::DescribeUnits() {
  // What the labels beside the boxes show is read out with the boxes.
  const auto unit = [](const QLabel* label) { return tr("Unit: %1").arg(label->text().trimmed()); };
  connectChargeBox->setAccessibleDescription(tr("Charged once for every connection.") + QLatin1Char(' ') +
                                             unit(currencyUnitLabels[0]));
  for (std::size_t k = 1; k <= 3; ++k) rateBoxes[k]->setAccessibleDescription(unit(currencyUnitLabels[k]));
  delayBox->setAccessibleDescription(
      tr("The first minutes spent in Delayed Rate hours are charged at the Default Rate.") + QLatin1Char(' ') +
      unit(delayUnitLabel));
}

// Compares the whole set of held buttons, so with left and right held together neither case
// applies and no cell is painted.
void CommunicationCostsDialog::RatesPictureMouse(Qt::MouseButtons buttons, QPointF at) {
  std::int16_t code = 0;
  if (buttons == Qt::LeftButton) code = selectedRate_;
  else if (buttons == Qt::RightButton) code = 1;  // back to the Default Rate
  else return;
  const auto x = static_cast<float>(at.x()), y = static_cast<float>(at.y());
  SetRateCell(rates_.GetHourFromX(x), rates_.GetDayFromY(y), code);
}

// The one way a cell is changed, by mouse or keys. The table is set before the picture is told, so
// a cell name asked for from then on already has the new rate.
void CommunicationCostsDialog::SetRateCell(int hour, int day, std::int16_t code) {
  // A position outside the grid changes no cell but still counts as an edit.
  rates_.SetData(static_cast<std::int16_t>(hour), static_cast<std::int16_t>(day), code);
  ratesPicture->CellChanged(hour, day);
  changed_ = true;
}

// Hour 8 of day 2 in zone 1 reads "Monday 08:00 to 09:00: Default Rate" in English, and hour 23
// ends at 24:00. A zone outside 1 to 3 has no caption and must not index the captions.
QString CommunicationCostsDialog::RateCellName(int hour, int day) const {
  const std::int16_t zone = rates_.GetHourDaySetting(static_cast<std::int16_t>(hour), static_cast<std::int16_t>(day));
  const QString rate = zone >= 1 && zone <= 3 ? tr(kZoneCaptions[zone]) : tr("no rate");
  const auto time = [](int h) { return QStringLiteral("%1:00").arg(h, 2, 10, QLatin1Char('0')); };
  //: A cell of the rate table: the weekday, the hour's start and end, and its rate.
  return tr("%1 %2 to %3: %4").arg(QLocale().dayName(day == 1 ? 7 : day - 1), time(hour), time(hour + 1), rate);
}

// Collects the boxes as typed, without checking them; TakeCommCosts does that. The rate table is
// not part of the form and is passed beside it.
CommCostsBoxTexts CommunicationCostsDialog::Form() const {
  CommCostsBoxTexts form;
  form.enabledBox = enabledBox->isChecked();
  form.connectChargeBox = connectChargeBox->text().toStdString();
  // The controls are numbered from 1 and the form's rates from 0, so the box of zone 3 goes to
  // element 2.
  for (std::size_t k = 1; k <= 3; ++k) form.rateBoxes[k - 1] = rateBoxes[k]->text().toStdString();
  form.delayBox = delayBox->text().toStdString();
  form.holidays = holidays_;
  // Set after the copy above, because holidays_ does not follow the weekday list while it is
  // edited.
  form.holidays.ratesDay = static_cast<std::int16_t>(holidayRatesDayList->currentIndex() + 1);
  form.holidayDateBox = holidayDateBox->text().trimmed().toStdString();
  return form;
}

// Turns the field a take found not valid into the box to report it at.
QWidget* CommunicationCostsDialog::FieldBox(CommField field) const {
  switch (field) {
    case CommField::ComCon: return connectChargeBox;
    case CommField::Delay: return delayBox;
    case CommField::Rate1: return rateBoxes[1];
    case CommField::Rate2: return rateBoxes[2];
    case CommField::Rate3: return rateBoxes[3];
    case CommField::HolidayDate: return holidayDateBox;
  }
  return nullptr;
}

// A value that is not valid ends the take before anything is stored. When only the storing fails,
// the values have been taken all the same, and the result says so.
TakeOutcome CommunicationCostsDialog::TakeAndSave() {
  if (const auto failed = TakeCommCosts(Form(), rates_, settings_, formats_.DecimalSeparator())) {
    ReportInvalid(boxes_, *failed == CommField::HolidayDate ? kNotAHoliday : kDataNotValid, FieldBox(*failed));
    return TakeOutcome::Invalid;
  }
  return SaveCommSettings(settings_, store_, formats_) ? TakeOutcome::Saved : TakeOutcome::NotSaved;
}
