/*
 * Shows the service cost settings and, on OK, turns the controls back into a form that is checked,
 * taken into the settings and saved. CreateControls must run before Load, which fills the combo
 * boxes and texts; the change handlers are already connected by then, so Load ends by clearing
 * changed_. The check box drives ApplyEnabling, which switches the other entries on and off. OK
 * goes through SettingsDialogOk, which calls TakeAndSave only when changed_ is set and the user
 * agrees.
 */
#include "costs/ui/frmSCosts.h"

#include "costs/CostSettingsStorage.h"
#include "costs/CurrencySymbol.h"
#include "costs/ui/DialogFrame.h"

namespace {

QString Qs(const std::string& s) { return QString::fromStdString(s); }

// The "/" between an amount and its period, a little larger than the other texts.
QLabel* Slash(QWidget* parent, const char* name, int top) {
  // The slashes share one column, between the currency labels at 4680 and the periods at 5220.
  QLabel* label = NewLabel(parent, name, QStringLiteral("/"), 4920, top, 255, 255);
  label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  QFont f = label->font();
  f.setPointSizeF(9.75);
  label->setFont(f);
  return label;
}

}  // namespace

frmSCosts::frmSCosts(CostSettings& settings, SettingsStore& store, const RegionalFormats& formats,
                     MessageBoxes& boxes, bool& gfUpdateUI, QWidget* parent)
    : QDialog(parent), settings_(settings), store_(store), formats_(formats), boxes_(boxes), gfUpdateUI_(gfUpdateUI) {
  setObjectName(QStringLiteral("frmSCosts"));
  SetUpFixedDialog(*this, QStringLiteral("Service Costs"), 6615, 4170);
  CreateControls();
  Load();
  FitCaptions(*this);
}

void frmSCosts::CreateControls() {
  chServ = PlaceTwips(new QCheckBox(QStringLiteral("Enabled / Disabled"), this), "chServ", 120, 120, 1935, 195);
  fraService = PlaceTwips(new QGroupBox(QStringLiteral("Service Costs (Payed to your Internet Service Provider)"), this),
                          "fraService", 120, 360, 6375, 2235);
  lblServCon = NewLabel(fraService, "lblServCon", QStringLiteral("Charge Applied Each Connection:"), 180, 420, 3255, 195);
  txtServCon = PlaceTwips(new QLineEdit(fraService), "txtServCon", 3600, 360, 1035, 315);
  lbCUnit[2] = NewLabel(fraService, "lbCUnit2", QString(), 4680, 420, 315, 255);

  lblServPeriod = NewLabel(fraService, "lblServPeriod", QStringLiteral("Charge Applied Each Time Period Connected:"),
                           180, 900, 3375, 195);
  txtServPeriod = PlaceTwips(new QLineEdit(fraService), "txtServPeriod", 3600, 840, 1035, 315);
  lbCUnit[3] = NewLabel(fraService, "lbCUnit3", QString(), 4680, 900, 315, 255);
  Label2 = Slash(fraService, "Label2", 900);
  cbServPeriod = PlaceTwips(new QComboBox(fraService), "cbServPeriod", 5220, 840, 975, 315);

  lblServFlat = NewLabel(fraService, "lblServFlat", QStringLiteral("Flat Rate Charged Once Per Period:"), 180, 1380,
                         3375, 255);
  txtServFlat = PlaceTwips(new QLineEdit(fraService), "txtServFlat", 3600, 1320, 1035, 285);
  lbCUnit[4] = NewLabel(fraService, "lbCUnit4", QString(), 4680, 1380, 315, 255);
  Label3 = Slash(fraService, "Label3", 1380);
  cbServFlat = PlaceTwips(new QComboBox(fraService), "cbServFlat", 5220, 1320, 975, 315);

  Label6 = NewLabel(fraService, "Label6", QStringLiteral("Charge Applied on Data:"), 180, 1860, 3495, 255);
  txtServData = PlaceTwips(new QLineEdit(fraService), "txtServData", 3600, 1800, 1035, 285);
  lbCUnit[5] = NewLabel(fraService, "lbCUnit5", QString(), 4680, 1860, 315, 255);
  Label5 = Slash(fraService, "Label5", 1860);
  Label4 = NewLabel(fraService, "Label4", QStringLiteral("Mb"), 5220, 1860, 975, 255);

  fraRounding = PlaceTwips(new QGroupBox(QStringLiteral("Rounding "), this), "fraRounding", 120, 2880, 6375, 675);
  // The two rounding buttons have this frame as their parent, which makes them exclude each other.
  optExactly = PlaceTwips(new QRadioButton(QStringLiteral("Calculate exactly"), fraRounding), "optExactly", 180, 300,
                          2955, 195);
  optWholeMinute = PlaceTwips(new QRadioButton(QStringLiteral("Round up to full minutes"), fraRounding),
                              "optWholeMinute", 3420, 300, 2655, 195);

  cmdOk = PlaceTwips(new QPushButton(QStringLiteral("&Ok"), this), "cmdOk", 3900, 3720, 1155, 315);
  cmdOk->setDefault(true);
  cmdCancel = PlaceTwips(new QPushButton(QStringLiteral("&Cancel"), this), "cmdCancel", 5340, 3720, 1155, 315);
  connect(cmdOk, &QPushButton::clicked, this, [this] { CmdOkClick(); });
  connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);

  const auto changed = [this] { changed_ = true; };
  connect(chServ, &QCheckBox::toggled, this, [this] {
    ApplyEnabling();
    changed_ = true;
  });
  for (QLineEdit* box : {txtServCon, txtServPeriod, txtServFlat, txtServData})
    connect(box, &QLineEdit::textChanged, this, changed);
  // clicked comes only from the user's action, so the setChecked in Load does not fire it. The
  // text, check box and combo box signals do fire from code.
  connect(optExactly, &QRadioButton::clicked, this, changed);
  connect(optWholeMinute, &QRadioButton::clicked, this, changed);
  connect(cbServPeriod, &QComboBox::currentIndexChanged, this, changed);
  connect(cbServFlat, &QComboBox::currentIndexChanged, this, changed);
}

void frmSCosts::Load() {
  const QString symbol = Qs(GetCurrencySymbol(formats_));
  // The labels are numbered from 2, so elements 0 and 1 of the array stay null and must not be
  // touched.
  for (std::size_t k = 2; k <= 5; ++k) lbCUnit[k]->setText(symbol);

  // The entries must stand in the order of the ServPeriod values, since the index is cast to and
  // from that type here and in TakeAndSave. The same holds for cbServFlat and FlatPeriod below. A
  // reordered list would store another period than the one shown.
  cbServPeriod->addItems({QStringLiteral("Second"), QStringLiteral("Minute"), QStringLiteral("Hour")});
  cbServPeriod->setCurrentIndex(static_cast<int>(ServPeriod::Minute));
  cbServFlat->addItems({QStringLiteral("Week"), QStringLiteral("Month"), QStringLiteral("Year")});
  cbServFlat->setCurrentIndex(static_cast<int>(FlatPeriod::Month));

  const ServCostsForm form = ServCostsFormOf(settings_, formats_.DecimalSeparator());
  chServ->setChecked(form.chServ);
  txtServCon->setText(Qs(form.txtServCon));
  txtServPeriod->setText(Qs(form.txtServPeriod));
  txtServFlat->setText(Qs(form.txtServFlat));
  txtServData->setText(Qs(form.txtServData));
  (form.optWholeMinute ? optWholeMinute : optExactly)->setChecked(true);

  // Called directly because setChecked sends no toggled when the state stays the same: a new box
  // is unchecked, so with service costs off the handler would not run and the entries would stay
  // enabled.
  ApplyEnabling();
  // Comes last, since adding items, choosing an index and setting texts all ran the change
  // handlers.
  changed_ = false;
}

void frmSCosts::ApplyEnabling() {
  const bool on = chServ->isChecked();
  // txtServData is left alone: its frame going off takes it along.
  for (QWidget* w : std::initializer_list<QWidget*>{fraService, lblServCon, txtServCon, lblServPeriod, txtServPeriod,
                                                    Label2, cbServPeriod, lblServFlat, txtServFlat, Label3, cbServFlat,
                                                    Label4, Label5, Label6, lbCUnit[2], lbCUnit[3], lbCUnit[4],
                                                    lbCUnit[5], optExactly, optWholeMinute, fraRounding})
    w->setEnabled(on);
  // Unlike the list above, this one names txtServData too: being disabled through the frame does
  // not call ShowSwitchedOn for it.
  for (QWidget* box : std::initializer_list<QWidget*>{txtServCon, txtServPeriod, cbServPeriod, txtServFlat, cbServFlat,
                                                      txtServData})
    ShowSwitchedOn(*box, on);
  // Only schedules a repaint; the drawing happens once control is back in the event loop.
  update();
}

// Finds the box to report for a refused field. The null at the end is reached only by a value
// outside the enumeration.
QWidget* frmSCosts::FieldBox(ServField field) const {
  switch (field) {
    case ServField::Connect: return txtServCon;
    case ServField::Period: return txtServPeriod;
    case ServField::Flat: return txtServFlat;
    case ServField::Data: return txtServData;
  }
  return nullptr;
}

TakeOutcome frmSCosts::TakeAndSave() {
  ServCostsForm form;
  form.chServ = chServ->isChecked();
  form.txtServCon = txtServCon->text().toStdString();
  form.txtServPeriod = txtServPeriod->text().toStdString();
  // Load has filled both combo boxes and chosen an entry, so the index is not the -1 of an empty
  // one and the cast gives a listed period.
  form.cbServPeriod = static_cast<ServPeriod>(cbServPeriod->currentIndex());
  form.txtServFlat = txtServFlat->text().toStdString();
  form.cbServFlat = static_cast<FlatPeriod>(cbServFlat->currentIndex());
  form.txtServData = txtServData->text().toStdString();
  form.optWholeMinute = optWholeMinute->isChecked();

  // The form is passed before its texts are compared with the boxes, because the call may rewrite
  // them. The result names the field that was refused, or is empty on success.
  const auto failed = TakeServCosts(form, settings_, formats_.DecimalSeparator());
  // Empty boxes now show the zero they counted as.
  const std::pair<QLineEdit*, const std::string*> shown[] = {{txtServCon, &form.txtServCon},
                                                              {txtServPeriod, &form.txtServPeriod},
                                                              {txtServFlat, &form.txtServFlat},
                                                              {txtServData, &form.txtServData}};
  // Runs before the failure is looked at, so the boxes are brought up to date even when another
  // one is refused. Equal texts are skipped because setText would move the cursor and clear the
  // undo history. The textChanged it sends does no harm to changed_, which is already true
  // whenever SettingsDialogOk gets this far.
  for (const auto& [box, text] : shown)
    if (box->text() != Qs(*text)) box->setText(Qs(*text));
  if (failed) {
    ReportInvalid(boxes_, kNotAValidValue, FieldBox(*failed));
    return TakeOutcome::Invalid;
  }
  // The settings in memory have been taken by now, so NotSaved speaks only of the store.
  return SaveServSettings(settings_, store_, formats_) ? TakeOutcome::Saved : TakeOutcome::NotSaved;
}

void frmSCosts::CmdOkClick() {
  // TakeAndSave runs inside this call, if at all, and accept follows only when the result is true.
  if (SettingsDialogOk(changed_, boxes_, gfUpdateUI_, [this] { return TakeAndSave(); })) accept();
}
