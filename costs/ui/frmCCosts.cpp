/*
 * Shows the communication cost settings, lets the user edit them and paint the hours of the week,
 * and on OK hands them on to be checked and saved. The constructor creates the controls first,
 * because Load fills them and reads the swatch colours back from them. Until OK, typed values live
 * in the controls and painted zones in rates_; changed_ records that something was touched, and
 * selectedRate_ is the rate the left button paints. OK runs through SettingsDialogOk, which calls
 * back into TakeAndSave, while Cancel goes straight to reject.
 */
#include "costs/ui/frmCCosts.h"

#include <QLocale>
#include <QMouseEvent>

#include "costs/CostSettingsStorage.h"
#include "costs/CurrencySymbol.h"
#include "costs/ui/DialogFrame.h"

namespace {

// The swatches, which are also the colours of the zones in the table.
const std::array<QColor, 4> kZoneColors = {QColor(), QColor(128, 128, 128), QColor(255, 0, 0), QColor(0, 255, 255)};
// Tops of the rate rows in twips, indexed by rate number, so element 0 is only a filler. Swatch
// and text box sit 30 higher than the caption: for rate 2 the caption is at 1140 and they are at
// 1110.
constexpr std::array<int, 4> kRowTops = {0, 780, 1140, 1500};

Color SurfaceColor(const QColor& c) {
  return Color::Rgb(static_cast<std::uint8_t>(c.red()), static_cast<std::uint8_t>(c.green()),
                    static_cast<std::uint8_t>(c.blue()));
}

// The locale's "ddd" names, Sunday first.
std::array<std::string, 7> ShortDayNames() {
  std::array<std::string, 7> names;
  const QLocale locale;
  // QLocale counts Monday as 1 and Sunday as 7, so the days are shifted: day 1 asks for 7 (Sunday)
  // and fills names[0], day 2 asks for 1 (Monday) and fills names[1], day 7 asks for 6 (Saturday)
  // and fills names[6].
  for (int day = 1; day <= 7; ++day)
    names[static_cast<std::size_t>(day - 1)] = locale.dayName(day == 1 ? 7 : day - 1, QLocale::ShortFormat).toStdString();
  return names;
}

QString Qs(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

frmCCosts::frmCCosts(CostSettings& settings, SettingsStore& store, const RegionalFormats& formats,
                     MessageBoxes& boxes, bool& gfUpdateUI, QWidget* parent)
    : QDialog(parent), settings_(settings), store_(store), formats_(formats), boxes_(boxes), gfUpdateUI_(gfUpdateUI) {
  setObjectName(QStringLiteral("frmCCosts"));
  SetUpFixedDialog(*this, QStringLiteral("Communication Costs"), 7110, 4995);
  CreateControls();
  Load();
  // Comes after Load, which gives the unit labels their texts.
  FitCaptions(*this);
}

void frmCCosts::CreateControls() {
  chEnabled = PlaceTwips(new QCheckBox(QStringLiteral("Enabled / Disabled"), this), "chEnabled", 120, 120, 2235, 255);
  fraRates = PlaceTwips(new QGroupBox(QStringLiteral("Communication Costs (Payed to your Telecom Company)"), this),
                        "fraRates", 120, 420, 6855, 3975);
  lblComCon = NewLabel(fraRates, "lblComCon", QStringLiteral(" Flat Rate "), 420, 360, 1215, 255);
  txtComCon = PlaceTwips(new QLineEdit(fraRates), "txtComCon", 2040, 300, 855, 285);
  lbCUnit[0] = NewLabel(fraRates, "lbCUnit0", QString(), 2940, 360, 1695, 255);
  static const char* const kCaptions[] = {"", "Default Rate", "Additional Rate", "Delayed Rate"};
  for (std::size_t k = 1; k <= 3; ++k) {
    const int top = kRowTops[k];
    const QByteArray n = QByteArray::number(static_cast<int>(k));
    optRate[k] = PlaceTwips(new QRadioButton(QString::fromLatin1(kCaptions[k]), fraRates), ("optRate" + n).constData(),
                            180, top, 1455, 255);
    lblColorRate[k] = NewLabel(fraRates, ("lblColorRate" + n).constData(), QString(), 1680, top - 30, 315, 285);
    lblColorRate[k]->setFrameStyle(QFrame::Box | QFrame::Plain);
    // A child label does not paint its own background by default, so without this the swatch
    // colour would not show.
    lblColorRate[k]->setAutoFillBackground(true);
    QPalette swatch = lblColorRate[k]->palette();
    swatch.setColor(QPalette::Window, kZoneColors[k]);
    lblColorRate[k]->setPalette(swatch);
    // QLabel has no clicked signal, so eventFilter watches the swatches for mouse releases.
    lblColorRate[k]->installEventFilter(this);
    txtRate[k] = PlaceTwips(new QLineEdit(fraRates), ("txtRate" + n).constData(), 2040, top - 30, 855, 285);
    lbCUnit[k] = NewLabel(fraRates, ("lbCUnit" + n).constData(), QString(), 2940, top, 795, 255);
    // The signal comes both from the button going off and from the one going on; only the second
    // counts. Unlike clicked, toggled also fires when eventFilter checks the button from code.
    connect(optRate[k], &QRadioButton::toggled, this, [this](bool on) {
      if (on) OptRateClick();
    });
  }
  lblDelay = NewLabel(fraRates, "lblDelay", QStringLiteral("Delay"), 3720, 1500, 615, 255);
  txtDelay = PlaceTwips(new QLineEdit(fraRates), "txtDelay", 4200, 1470, 735, 285);
  lblTUnit = NewLabel(fraRates, "lblTUnit", QStringLiteral("min."), 4980, 1500, 495, 255);

  // A sunken picture box; the table draws inside its border, in pixels.
  auto* border = PlaceTwips(new QFrame(fraRates), "picRatesBorder", 180, 1860, 6495, 1935);
  border->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  border->setLineWidth(2);
  // The frame line takes 2 pixels on each side, so the picture is 4 smaller both ways and starts
  // at (2, 2).
  picRates = new RatePicture(border, border->width() - 4, border->height() - 4);
  picRates->setObjectName(QStringLiteral("picRates"));
  picRates->move(2, 2);
  picRates->onMouse = [this](Qt::MouseButtons buttons, QPointF at) { PicRatesMouse(buttons, at); };

  cmdOk = PlaceTwips(new QPushButton(QStringLiteral("&Ok"), this), "cmdOk", 4380, 4560, 1155, 315);
  cmdOk->setDefault(true);
  cmdCancel = PlaceTwips(new QPushButton(QStringLiteral("&Cancel"), this), "cmdCancel", 5820, 4560, 1155, 315);
  connect(cmdOk, &QPushButton::clicked, this, [this] { CmdOkClick(); });
  connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);

  // These handlers are connected before Load runs, so they also fire while it fills the controls.
  connect(chEnabled, &QCheckBox::toggled, this, [this] {
    ApplyEnabling();
    changed_ = true;
  });
  for (QLineEdit* box : {txtComCon, txtRate[1], txtRate[2], txtRate[3], txtDelay})
    connect(box, &QLineEdit::textChanged, this, [this] { changed_ = true; });
}

void frmCCosts::Load() {
  rates_.Output(picRates);
  rates_.DayNames(ShortDayNames());
  // The colours are read from the swatches themselves, so a swatch and its zone in the table
  // cannot differ.
  rates_.RateColor1(SurfaceColor(lblColorRate[1]->palette().color(QPalette::Window)));
  rates_.RateColor2(SurfaceColor(lblColorRate[2]->palette().color(QPalette::Window)));
  rates_.RateColor3(SurfaceColor(lblColorRate[3]->palette().color(QPalette::Window)));
  LoadRateTable(rates_, settings_.vCommRatesDay);

  const QString symbol = Qs(GetCurrencySymbol(formats_));
  lbCUnit[0]->setText(symbol + QStringLiteral(" / connection"));
  for (std::size_t k = 1; k <= 3; ++k) lbCUnit[k]->setText(symbol + QStringLiteral(" / min."));

  const CommCostsForm form = CommCostsFormOf(settings_, formats_.DecimalSeparator());
  chEnabled->setChecked(form.chEnabled);
  txtComCon->setText(Qs(form.txtComCon));
  for (std::size_t k = 1; k <= 3; ++k) txtRate[k]->setText(Qs(form.txtRate[k - 1]));
  txtDelay->setText(Qs(form.txtDelay));

  optRate[1]->setChecked(true);
  selectedRate_ = 1;
  // Needed even though the check box has a handler: a new box is unchecked, so setChecked(false)
  // changes nothing, toggled is not sent, and the controls would stay enabled with the costs
  // switched off.
  ApplyEnabling();
  // Must follow the filling above, which set the flag through the handlers. Otherwise OK would ask
  // about saving when the user had touched nothing.
  changed_ = false;

  rates_.ReDraw();
  rates_.bAutoRedraw = true;
}

void frmCCosts::ApplyEnabling() {
  const bool on = chEnabled->isChecked();
  for (QWidget* w : std::initializer_list<QWidget*>{lblComCon, txtComCon, lbCUnit[0], lbCUnit[1], lbCUnit[2],
                                                    lbCUnit[3], optRate[1], optRate[2], optRate[3], txtRate[1],
                                                    txtRate[2], txtRate[3], lblDelay, txtDelay, lblTUnit, picRates})
    w->setEnabled(on);
  for (QLineEdit* box : {txtComCon, txtRate[1], txtRate[2], txtRate[3], txtDelay}) ShowSwitchedOn(*box, on);
}

// Radio buttons with the same parent exclude each other, so the first checked one found is the
// choice.
void frmCCosts::OptRateClick() {
  for (std::int16_t k = 1; k <= 3; ++k) {
    if (optRate[static_cast<std::size_t>(k)]->isChecked()) {
      selectedRate_ = k;
      return;
    }
  }
}

bool frmCCosts::eventFilter(QObject* watched, QEvent* event) {
  // A click is the left button let go over the swatch; the other buttons choose nothing.
  if (event->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
    // The position is relative to the swatch. A release reaches the widget where the button was
    // pressed, even after the pointer has moved off it, so the rectangle test below drops such a
    // release.
    const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
    for (std::size_t k = 1; k <= 3; ++k) {
      if (watched == lblColorRate[k] && lblColorRate[k]->rect().contains(at)) {
        // Goes through toggled to OptRateClick, so a swatch and its radio button select a rate the
        // same way. If the button is already checked nothing fires, and selectedRate_ is already
        // right.
        optRate[k]->setChecked(true);
        return true;
      }
    }
  }
  return QDialog::eventFilter(watched, event);
}

// Paints the cell under the pointer. The pressed buttons are compared as a whole set, so left and
// right held together paint nothing, and neither does a move with no button down.
void frmCCosts::PicRatesMouse(Qt::MouseButtons buttons, QPointF at) {
  std::int16_t code = 0;
  if (buttons == Qt::LeftButton) code = selectedRate_;
  else if (buttons == Qt::RightButton) code = 1;  // back to the Default Rate
  else return;
  const auto x = static_cast<float>(at.x()), y = static_cast<float>(at.y());
  rates_.SetData(rates_.GetHourFromX(x), rates_.GetDayFromY(y), code);
  // Set without comparing the old zone, so painting a cell with the rate it already had counts as
  // a change too.
  changed_ = true;
}

CommCostsForm frmCCosts::Form() const {
  CommCostsForm form;
  form.chEnabled = chEnabled->isChecked();
  form.txtComCon = txtComCon->text().toStdString();
  // The form counts the rates from 0 and the controls from 1: txtRate[3] goes into element 2. Load
  // shifts the index back the same way.
  for (std::size_t k = 1; k <= 3; ++k) form.txtRate[k - 1] = txtRate[k]->text().toStdString();
  form.txtDelay = txtDelay->text().toStdString();
  return form;
}

QWidget* frmCCosts::FieldBox(CommField field) const {
  switch (field) {
    case CommField::ComCon: return txtComCon;
    case CommField::Delay: return txtDelay;
    case CommField::Rate1: return txtRate[1];
    case CommField::Rate2: return txtRate[2];
    case CommField::Rate3: return txtRate[3];
  }
  // Reached only by a value outside the enumeration, as each field listed above has its box.
  return nullptr;
}

// TakeCommCosts gives the field it could not accept, or nothing on success. A bad field ends here
// before anything is saved, and FieldBox turns it into the box to report. The decimal separator
// comes from the same formats that Load used to write the texts, so untouched values read back in
// the form they were shown.
TakeOutcome frmCCosts::TakeAndSave() {
  if (const auto failed = TakeCommCosts(Form(), rates_, settings_, formats_.DecimalSeparator())) {
    ReportInvalid(boxes_, kDataNotValid, FieldBox(*failed));
    return TakeOutcome::Invalid;
  }
  return SaveCommSettings(settings_, store_, formats_) ? TakeOutcome::Saved : TakeOutcome::NotSaved;
}

void frmCCosts::CmdOkClick() {
  // A declined question or an invalid value skips accept, so the dialog stays open with the
  // entries as typed.
  if (SettingsDialogOk(changed_, boxes_, gfUpdateUI_, [this] { return TakeAndSave(); })) accept();
}
