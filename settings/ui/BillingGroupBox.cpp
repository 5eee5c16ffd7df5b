/*
 * Builds the billing group with its boxes and lists, fills them from the settings and reports
 * later edits through onEdit. Take() goes the other way: it gathers the widgets' current contents
 * and hands them to TakeBillingTexts(), with the same decimal separator the texts were formed
 * with. The lists hold no values of their own, so an entry's position is what ties it to
 * kDataUnits or kAllowanceBytes.
 */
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
    : QGroupBox(QStringLiteral("Billing Period and Warnings"), parent), decimalSeparator_(decimalSeparator) {
  // Each addRow call takes the next row, so the order of the calls is the layout. The two lists
  // are placed by fixed row numbers, 2 and 3, which must change when a row is put in above them.
  int row = 0;
  const auto addRow = [&](const char* labelName, const QString& caption, const char* boxName, const QString& unit) {
    const int top = kFirstRow + row++ * kRowStep;
    NewLabel(this, labelName, caption, kLabelLeft, top + 30, kLabelWidth, 255);
    // The cast gives this return the same type as the one below, which the lambda's deduced return
    // type requires.
    if (!boxName) return static_cast<QLineEdit*>(nullptr);  // the row's control is another widget
    auto* box = PlaceTwips(new QLineEdit(this), boxName, kBoxLeft, top, kBoxWidth, kBoxHeight);
    if (!unit.isEmpty()) NewLabel(this, "lblBillingUnit", unit, kUnitLeft, top + 30, kUnitWidth, 255);
    return box;
  };
  periodStartDayBox = addRow("lblPeriodStartDay", QStringLiteral("Billing period starts on day"), "txtPeriodStartDay",
                             QStringLiteral("(1 - 31, last)"));
  budgetBox = addRow("lblBudget", QStringLiteral("Budget per period"), "txtBudget", QString());
  dataAllowanceBox = addRow("lblDataAllowance", QStringLiteral("Data allowance"), "txtDataAllowance", QString());
  // The unit the box's number is in; choosing another keeps the number.
  dataUnitList =
      PlaceTwips(new QComboBox(this), "cboDataUnit", kUnitLeft, kFirstRow + 2 * kRowStep, kUnitListWidth, kBoxHeight);
  // Entries follow kDataUnits, so that an index in the list is also an index in the array, here
  // and in Take().
  for (const DataUnit unit : kDataUnits) dataUnitList->addItem(QString::fromLatin1(UnitSymbol(unit)));
  addRow("lblAllowanceBytes", QStringLiteral("Data counted"), nullptr, QString());
  allowanceBytesList = PlaceTwips(new QComboBox(this), "cboAllowanceBytes", kBoxLeft, kFirstRow + 3 * kRowStep,
                                  kBytesListWidth, kBoxHeight);
  // These captions must keep the order and number of kAllowanceBytes, since the loop below and
  // Take() index that array by list position.
  allowanceBytesList->addItems({QStringLiteral("both ways"), QStringLiteral("sent"), QStringLiteral("received")});
  timeAllowanceBox =
      addRow("lblTimeAllowance", QStringLiteral("Time allowance"), "txtTimeAllowance", QStringLiteral("minutes"));

  // Needs all the widgets in place, as the texts and selections go straight into them.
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
  // Each connection holds its own copy of onEdit, since the reference passed in may end with the
  // constructor call. Whatever the function itself refers to must live as long as this group box,
  // whose destruction ends the connections.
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
