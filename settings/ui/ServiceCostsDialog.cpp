/*
 * Builds the dialog's controls at fixed places, fills them from settings_ and, on TakeAndSave,
 * reads them back, has them checked and stores the result. Amounts travel as text in a
 * ServCostsBoxTexts, and turning them into settings is left to TakeServCosts. The base class holds
 * settings_ and changed_; signals of the controls set changed_, and Load clears it once its own
 * filling is done. The lists carry their meaning by index alone, which is cast to an enum.
 */
#include "settings/ui/ServiceCostsDialog.h"

#include "costs/CurrencySymbol.h"
#include "settings/CostSettingsIni.h"
#include "settings/ui/DialogFrame.h"

namespace {

// Reads the bytes as UTF-8, as toStdString writes them in TakeAndSave, so texts survive the way
// there and back.
QString Qs(const std::string& s) { return QString::fromStdString(s); }

// The "/" between an amount and its period, a little larger than the other texts.
QLabel* Slash(QWidget* parent, const char* name, int top) {
  // The label ends at 4920 + 255 = 5175, just short of the lists, which begin at 5220.
  QLabel* label = NewLabel(parent, name, QStringLiteral("/"), 4920, top, 255, 255);
  label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  QFont f = label->font();
  f.setPointSizeF(9.75);
  label->setFont(f);
  return label;
}

// The "/" reads "per": it labels the list after it, by the list's name, since screen
// readers on Linux name a drop-down list by its label alone.
void LabelList(QLabel* slash, QComboBox* list) {
  slash->setBuddy(list);
  // The name is copied now, so the list must have been given its accessible name before this call.
  slash->setAccessibleName(list->accessibleName());
}

}  // namespace

ServiceCostsDialog::ServiceCostsDialog(const CostSettings& settings, SettingsStore& store,
                                       const RegionalFormats& formats, MessageBoxes& boxes, QWidget* parent)
    : CostSettingsDialog(settings, store, formats, boxes, parent) {
  setObjectName(QStringLiteral("frmSCosts"));
  // Fixed: short amounts and period lists, none of which could use more room.
  SetUpFixedDialog(*this, tr("Service Costs"), 6615, 4170);
  // The control pointers have no value until CreateControls has run, so nothing that touches a
  // control may come before it. Load then fills them, and the last two calls work on the filled
  // dialog.
  CreateControls();
  Load();
  TabToChosenOptions(*this);
  FitCaptions(*this);
}

// Each control belongs to its Qt parent, which deletes it, so the members are plain pointers.
// Places inside a group box count from that box's corner. The order of creation is also Qt's
// default tab order, so moving a block here can change how Tab walks the dialog.
void ServiceCostsDialog::CreateControls() {
  servEnabledBox = PlaceTwips(new QCheckBox(tr("Enabled / Disabled"), this), "chServ", 120, 120, 1935, 195);
  servEnabledBox->setAccessibleName(tr("Service costs"));
  servEnabledBox->setAccessibleDescription(tr("Checked when the provider's costs are computed."));
  serviceFrame = PlaceTwips(new QGroupBox(tr("Service Costs (Payed to your Internet Service Provider)"), this),
                            "fraService", 120, 360, 6375, 2235);
  servConnectLabel = NewLabel(serviceFrame, "lblServCon", tr("Charge Applied Each Connection:"), 180, 420, 3255, 195);
  servConnectBox = PlaceTwips(new QLineEdit(serviceFrame), "txtServCon", 3600, 360, 1035, 315);
  servConnectLabel->setBuddy(servConnectBox);
  servConnectBox->setAccessibleName(tr("Charge per connection"));
  // The index is the number in the control's name; entries 0 and 1 stay null and must not be used.
  currencyUnitLabels[2] = NewLabel(serviceFrame, "lbCUnit2", QString(), 4680, 420, 315, 255);

  servPeriodLabel =
      NewLabel(serviceFrame, "lblServPeriod", tr("Charge Applied Each Time Period Connected:"), 180, 900, 3375, 195);
  servPeriodBox = PlaceTwips(new QLineEdit(serviceFrame), "txtServPeriod", 3600, 840, 1035, 315);
  servPeriodLabel->setBuddy(servPeriodBox);
  servPeriodBox->setAccessibleName(tr("Charge per time connected"));
  currencyUnitLabels[3] = NewLabel(serviceFrame, "lbCUnit3", QString(), 4680, 900, 315, 255);
  periodSlash = Slash(serviceFrame, "Label2", 900);
  servPeriodList = PlaceTwips(new QComboBox(serviceFrame), "cbServPeriod", 5220, 840, 975, 315);
  servPeriodList->setAccessibleName(tr("Time period of the charge"));
  LabelList(periodSlash, servPeriodList);

  servFlatLabel = NewLabel(serviceFrame, "lblServFlat", tr("Flat Rate Charged Once Per Period:"), 180, 1380, 3375, 255);
  servFlatBox = PlaceTwips(new QLineEdit(serviceFrame), "txtServFlat", 3600, 1320, 1035, 285);
  servFlatLabel->setBuddy(servFlatBox);
  servFlatBox->setAccessibleName(tr("Flat rate per period"));
  currencyUnitLabels[4] = NewLabel(serviceFrame, "lbCUnit4", QString(), 4680, 1380, 315, 255);
  flatSlash = Slash(serviceFrame, "Label3", 1380);
  servFlatList = PlaceTwips(new QComboBox(serviceFrame), "cbServFlat", 5220, 1320, 975, 315);
  servFlatList->setAccessibleName(tr("Period of the flat rate"));
  LabelList(flatSlash, servFlatList);

  dataChargeLabel = NewLabel(serviceFrame, "Label6", tr("Charge Applied on Data:"), 180, 1860, 3495, 255);
  servDataBox = PlaceTwips(new QLineEdit(serviceFrame), "txtServData", 3600, 1800, 1035, 285);
  dataChargeLabel->setBuddy(servDataBox);
  servDataBox->setAccessibleName(tr("Charge per megabyte"));
  currencyUnitLabels[5] = NewLabel(serviceFrame, "lbCUnit5", QString(), 4680, 1860, 315, 255);
  dataSlash = Slash(serviceFrame, "Label5", 1860);
  megabyteLabel = NewLabel(serviceFrame, "Label4", tr("Mb"), 5220, 1860, 975, 255);

  roundingFrame = PlaceTwips(new QGroupBox(tr("Rounding "), this), "fraRounding", 120, 2880, 6375, 675);
  // The two options exclude each other because they share roundingFrame as their parent; no button
  // group is needed.
  exactOption = PlaceTwips(new QRadioButton(tr("Calculate exactly"), roundingFrame), "optExactly", 180, 300, 2955, 195);
  wholeMinuteOption = PlaceTwips(new QRadioButton(tr("Round up to full minutes"), roundingFrame), "optWholeMinute",
                                 3420, 300, 2655, 195);
  wholeMinuteOption->setAccessibleDescription(tr("Every connection's time is rounded up to whole minutes."));

  PlaceButtons(3900, 3720);

  const auto changed = [this] { changed_ = true; };
  // Switching has to grey the controls as well as count as a change, so this box gets a handler of
  // its own.
  connect(servEnabledBox, &QCheckBox::toggled, this, [this] {
    ApplyEnabling();
    changed_ = true;
  });
  // textChanged also fires when code sets a text, so Load sets changed_ on its way and has to
  // clear it.
  for (QLineEdit* box : {servConnectBox, servPeriodBox, servFlatBox, servDataBox})
    connect(box, &QLineEdit::textChanged, this, changed);
  // clicked comes from the user's choice but not from setChecked, so choosing the option in Load
  // raises nothing here.
  connect(exactOption, &QRadioButton::clicked, this, changed);
  connect(wholeMinuteOption, &QRadioButton::clicked, this, changed);
  connect(servPeriodList, &QComboBox::currentIndexChanged, this, changed);
  connect(servFlatList, &QComboBox::currentIndexChanged, this, changed);
}

void ServiceCostsDialog::Load() {
  const QString symbol = Qs(GetCurrencySymbol(formats_));
  // DescribeUnits takes the currency from label 2, so the labels must have their texts first.
  for (std::size_t k = 2; k <= 5; ++k) currencyUnitLabels[k]->setText(symbol);
  DescribeUnits();

  // Taken by their place in the list, so the words may be translated.
  servPeriodList->addItems({tr("Second"), tr("Minute"), tr("Hour")});
  // TakeAndSave casts the index back to ServPeriod, so the items must stand in the order of the
  // enum's values. The same holds for FlatPeriod below. Both lists start from these fixed choices
  // at every load.
  servPeriodList->setCurrentIndex(static_cast<int>(ServPeriod::Minute));
  servFlatList->addItems({tr("Week"), tr("Month"), tr("Year")});
  servFlatList->setCurrentIndex(static_cast<int>(FlatPeriod::Month));

  // The amounts are written with the same decimal separator that TakeAndSave passes on for reading
  // them.
  const ServCostsBoxTexts form = ServCostsBoxTextsOf(settings_, formats_.DecimalSeparator());
  servEnabledBox->setChecked(form.servEnabledBox);
  servConnectBox->setText(Qs(form.servConnectBox));
  servPeriodBox->setText(Qs(form.servPeriodBox));
  servFlatBox->setText(Qs(form.servFlatBox));
  servDataBox->setText(Qs(form.servDataBox));
  (form.wholeMinuteOption ? wholeMinuteOption : exactOption)->setChecked(true);

  // Needed even after setChecked: a new check box is off, so setting it to off emits no toggled
  // and the controls would stay enabled.
  ApplyEnabling();
  // Comes last, because filling the boxes and lists above has set it.
  changed_ = false;
}

// Switches everything but servEnabledBox, which must stay usable to turn the costs on again. The
// list's type is spelled out because its pointers are of different classes, from which none could
// be deduced. A control enabled while its frame is still off, as exactOption is here, goes on
// together with the frame.
void ServiceCostsDialog::ApplyEnabling() {
  const bool on = servEnabledBox->isChecked();
  // servDataBox is left alone: its frame going off takes it along.
  for (QWidget* w : std::initializer_list<QWidget*>{serviceFrame,
                                                    servConnectLabel,
                                                    servConnectBox,
                                                    servPeriodLabel,
                                                    servPeriodBox,
                                                    periodSlash,
                                                    servPeriodList,
                                                    servFlatLabel,
                                                    servFlatBox,
                                                    flatSlash,
                                                    servFlatList,
                                                    megabyteLabel,
                                                    dataSlash,
                                                    dataChargeLabel,
                                                    currencyUnitLabels[2],
                                                    currencyUnitLabels[3],
                                                    currencyUnitLabels[4],
                                                    currencyUnitLabels[5],
                                                    exactOption,
                                                    wholeMinuteOption,
                                                    roundingFrame})
    w->setEnabled(on);
  // servDataBox is named here, though not above, since each box gets its own call.
  for (QWidget* box : std::initializer_list<QWidget*>{servConnectBox, servPeriodBox, servPeriodList, servFlatBox,
                                                      servFlatList, servDataBox})
    ShowSwitchedOn(*box, on);
  update();
}

void ServiceCostsDialog::DescribeUnits() {
  // The currency beside each box, and the unit the lists and the "Mb" label give it.
  const QString symbol = currencyUnitLabels[2]->text().trimmed();
  // Without a symbol the sentence is left out altogether. The joining space stands outside tr, so
  // a translation can't lose it: "Charged once for every connection. Currency: $".
  const QString currency = symbol.isEmpty() ? QString() : QLatin1Char(' ') + tr("Currency: %1").arg(symbol);
  servConnectBox->setAccessibleDescription(tr("Charged once for every connection.") + currency);
  servPeriodBox->setAccessibleDescription(tr("Charged for every time period connected, chosen in the list beside.") +
                                          currency);
  servFlatBox->setAccessibleDescription(tr("Charged once for every period, chosen in the list beside.") + currency);
  servDataBox->setAccessibleDescription(tr("Charged for every megabyte, sent and received together.") + currency);
}

// There is no default case, so that a compiler can warn when ServField gains a value; the nullptr
// below is for a value outside the enum.
QWidget* ServiceCostsDialog::FieldBox(ServField field) const {
  switch (field) {
    case ServField::Connect: return servConnectBox;
    case ServField::Period: return servPeriodBox;
    case ServField::Flat: return servFlatBox;
    case ServField::Data: return servDataBox;
  }
  return nullptr;
}

// Gathers the controls into a form, lets TakeServCosts carry it into settings_, and saves only if
// no field failed.
TakeOutcome ServiceCostsDialog::TakeAndSave() {
  ServCostsBoxTexts form;
  form.servEnabledBox = servEnabledBox->isChecked();
  form.servConnectBox = servConnectBox->text().toStdString();
  form.servPeriodBox = servPeriodBox->text().toStdString();
  form.servPeriodList = static_cast<ServPeriod>(servPeriodList->currentIndex());
  form.servFlatBox = servFlatBox->text().toStdString();
  form.servFlatList = static_cast<FlatPeriod>(servFlatList->currentIndex());
  form.servDataBox = servDataBox->text().toStdString();
  form.wholeMinuteOption = wholeMinuteOption->isChecked();

  const auto failed = TakeServCosts(form, settings_, formats_.DecimalSeparator());
  // Empty boxes now show the zero they counted as.
  const std::pair<QLineEdit*, const std::string*> shown[] = {{servConnectBox, &form.servConnectBox},
                                                             {servPeriodBox, &form.servPeriodBox},
                                                             {servFlatBox, &form.servFlatBox},
                                                             {servDataBox, &form.servDataBox}};
  // Runs before the check for failure, so the boxes are brought up to date in either case. Equal
  // texts are skipped because setText would move the text cursor and drop the undo history.
  for (const auto& [box, text] : shown)
    if (box->text() != Qs(*text)) box->setText(Qs(*text));
  // Holds the field that was refused; FieldBox finds its box for the message, and nothing is
  // saved.
  if (failed) {
    ReportInvalid(boxes_, kNotAValidValue, FieldBox(*failed));
    return TakeOutcome::Invalid;
  }
  return SaveServSettings(settings_, store_, formats_) ? TakeOutcome::Saved : TakeOutcome::NotSaved;
}
