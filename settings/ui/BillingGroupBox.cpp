#include "settings/ui/BillingGroupBox.h"

#include "settings/ui/DialogFrame.h"

namespace {
// Measured in twips, as PlaceTwips() takes them. Row n starts at kFirstRow + n * kRowStep, so row
// 2 is at 1020.
constexpr int kLabelLeft = 240, kLabelWidth = 1920, kBoxLeft = 2220, kBoxWidth = 675, kUnitLeft = 2955;
constexpr int kUnitWidth = 1020, kRowStep = 360, kFirstRow = 300, kBoxHeight = 285;
constexpr int kUnitListWidth = 840, kBytesListWidth = 1320;

// In the order of the list's entries.
constexpr AllowanceBytes kAllowanceBytes[] = {AllowanceBytes::Both, AllowanceBytes::Sent, AllowanceBytes::Received};
}  // namespace

BillingGroupBox::BillingGroupBox(const BillingSettings& settings, const std::string& decimalSeparator,
                                 const std::function<void()>& onEdit, QWidget* parent)
    : QGroupBox(tr("Billing Period and Warnings"), parent), decimalSeparator_(decimalSeparator) {
  int row = 0;
  QLabel* label = nullptr;  // the caption of the row last added
  const auto addRow = [&](const char* labelName, const QString& caption, const char* boxName, const QString& unit) {
    const int top = kFirstRow + row++ * kRowStep;
    label = NewLabel(this, labelName, caption, kLabelLeft, top + 30, kLabelWidth, 255);
    if (!boxName) return static_cast<QLineEdit*>(nullptr);  // the row's control is another widget
    auto* box = PlaceTwips(new QLineEdit(this), boxName, kBoxLeft, top, kBoxWidth, kBoxHeight);
    label->setBuddy(box);
    box->setAccessibleName(caption);
    if (!unit.isEmpty()) NewLabel(this, "lblBillingUnit", unit, kUnitLeft, top + 30, kUnitWidth, 255);
    return box;
  };
  //: "last" is the word the box takes for the month's last day, as translated in the context Settings.
  periodStartDayBox =
      addRow("lblPeriodStartDay", tr("Billing period starts on day"), "txtPeriodStartDay", tr("(1 - 31, last)"));
  //: "last" is the word the box takes for the month's last day, as translated in the context Settings.
  periodStartDayBox->setAccessibleDescription(
      tr("The day of the month each billing period starts on: 1 to 31, or "
         "last for the month's last day."));
  budgetBox = addRow("lblBudget", tr("Budget per period"), "txtBudget", QString());
  budgetBox->setAccessibleDescription(tr("The costs per billing period to be warned about; empty for no budget."));
  dataAllowanceBox = addRow("lblDataAllowance", tr("Data allowance"), "txtDataAllowance", QString());
  dataAllowanceBox->setAccessibleDescription(
      tr("The data per billing period to be warned about, in the unit beside; empty for no allowance."));
  // The unit the box's number is in; choosing another keeps the number.
  dataUnitList =
      PlaceTwips(new QComboBox(this), "cboDataUnit", kUnitLeft, kFirstRow + 2 * kRowStep, kUnitListWidth, kBoxHeight);
  for (const DataUnit unit : kDataUnits) dataUnitList->addItem(QString::fromLatin1(UnitSymbol(unit)));
  dataUnitList->setAccessibleName(tr("Unit of the data allowance"));
  // Screen readers on Linux name a drop-down list by its label alone; this one has
  // no room for a caption, so its label is heard, not seen.
  QLabel* unitLabel =
      NewLabel(this, "lblDataUnit", QString(), kUnitLeft, kFirstRow + 2 * kRowStep, kUnitListWidth, kBoxHeight);
  unitLabel->setAccessibleName(dataUnitList->accessibleName());
  unitLabel->setBuddy(dataUnitList);
  unitLabel->hide();
  addRow("lblAllowanceBytes", tr("Data counted"), nullptr, QString());
  allowanceBytesList = PlaceTwips(new QComboBox(this), "cboAllowanceBytes", kBoxLeft, kFirstRow + 3 * kRowStep,
                                  kBytesListWidth, kBoxHeight);
  label->setBuddy(allowanceBytesList);
  allowanceBytesList->setAccessibleName(tr("Data counted"));
  allowanceBytesList->setAccessibleDescription(tr("Which bytes count towards the data allowance."));
  // Taken by their place in the list, so the words may be translated.
  allowanceBytesList->addItems({tr("both ways"), tr("sent"), tr("received")});
  timeAllowanceBox = addRow("lblTimeAllowance", tr("Time allowance"), "txtTimeAllowance", tr("minutes"));
  timeAllowanceBox->setAccessibleDescription(
      tr("The time connected per billing period to be warned about; empty for no allowance.") + QLatin1Char(' ') +
      tr("Unit: %1").arg(tr("minutes")));

  const BillingBoxTexts texts = BillingBoxTextsOf(settings, decimalSeparator_);
  periodStartDayBox->setText(QString::fromStdString(texts.periodStartDay));
  budgetBox->setText(QString::fromStdString(texts.budget));
  dataAllowanceBox->setText(QString::fromStdString(texts.dataAllowance));
  timeAllowanceBox->setText(QString::fromStdString(texts.timeAllowanceMinutes));
  for (int i = 0; i < allowanceBytesList->count(); ++i)
    if (kAllowanceBytes[i] == settings.allowanceBytes) allowanceBytesList->setCurrentIndex(i);
  for (int i = 0; i < dataUnitList->count(); ++i)
    if (kDataUnits[i] == settings.dataAllowanceUnit) dataUnitList->setCurrentIndex(i);

  // Connected once filled, so filling them is no edit.
  for (QLineEdit* box : {periodStartDayBox, budgetBox, dataAllowanceBox, timeAllowanceBox})
    connect(box, &QLineEdit::textChanged, this, [onEdit] { onEdit(); });
  for (QComboBox* list : {dataUnitList, allowanceBytesList})
    connect(list, &QComboBox::currentIndexChanged, this, [onEdit] { onEdit(); });
}

BillingTake BillingGroupBox::Take() const {
  // A list with nothing selected has index -1; the first entry is taken then, which keeps the
  // array access below in range.
  const int entry = std::max(allowanceBytesList->currentIndex(), 0);
  const int unit = std::max(dataUnitList->currentIndex(), 0);
  return TakeBillingTexts(
      BillingBoxTexts{periodStartDayBox->text().toStdString(), budgetBox->text().toStdString(),
                      dataAllowanceBox->text().toStdString(), timeAllowanceBox->text().toStdString(),
                      kAllowanceBytes[entry], kDataUnits[unit]},
      decimalSeparator_);
}

QWidget* BillingGroupBox::Box(BillingBox box) const {
  switch (box) {
    case BillingBox::PeriodStartDay: return periodStartDayBox;
    case BillingBox::Budget: return budgetBox;
    case BillingBox::DataAllowance: return dataAllowanceBox;
    case BillingBox::TimeAllowance: break;
  }
  // The time allowance leaves the switch to end here, so that every path returns a widget.
  return timeAllowanceBox;
}
