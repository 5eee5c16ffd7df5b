/*
 * Lets the user edit the connect time in seconds and, on OK, takes it into the settings and saves
 * it. The constructor does all the building and loading itself and begins to watch the text box
 * only once it is filled. After that, any edit sets changed_, which decides whether OK has
 * something to ask and save. SettingsDialogOk steers that, calling TakeAndSave when the user
 * agrees.
 */
#include "costs/ui/frmOptions.h"

#include "costs/ConnectTimeForm.h"
#include "costs/CostSettingsStorage.h"
#include "costs/ui/DialogFrame.h"

frmOptions::frmOptions(CostSettings& settings, SettingsStore& store, const RegionalFormats& formats,
                       MessageBoxes& boxes, bool& gfUpdateUI, QWidget* parent)
    : QDialog(parent), settings_(settings), store_(store), formats_(formats), boxes_(boxes), gfUpdateUI_(gfUpdateUI) {
  setObjectName(QStringLiteral("frmOptions"));
  SetUpFixedDialog(*this, QStringLiteral("Options"), 4335, 2130);

  fraConnectionTime = PlaceTwips(new QGroupBox(QStringLiteral("Connect Time"), this), "fraConnectionTime", 120, 60,
                                 4095, 1455);
  Label2 = NewLabel(fraConnectionTime, "Label2",
                    QStringLiteral("Specify here the time between the modem get's the answer tone and  the connection "
                                   "is established (typically between 10 - 60 seconds). "),
                    240, 240, 3615, 675);
  Label2->setWordWrap(true);
  Label2->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  // Ends short of the text box, which its 1095 twips would run under.
  Label1 = NewLabel(fraConnectionTime, "Label1", QStringLiteral("Connect time"), 240, 1020, 975, 255);
  txtAditionalConnectTime =
      PlaceTwips(new QLineEdit(fraConnectionTime), "txtAditionalConnectTime", 1260, 960, 795, 285);
  lblTUnit = NewLabel(fraConnectionTime, "lblTUnit", QStringLiteral("seconds."), 2100, 1020, 915, 255);

  cmdOk = PlaceTwips(new QPushButton(QStringLiteral("&Ok"), this), "cmdOk", 1620, 1680, 1155, 315);
  cmdOk->setDefault(true);
  cmdCancel = PlaceTwips(new QPushButton(QStringLiteral("&Cancel"), this), "cmdCancel", 3060, 1680, 1155, 315);
  connect(cmdOk, &QPushButton::clicked, this, [this] { CmdOkClick(); });
  connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);

  txtAditionalConnectTime->setText(QString::fromStdString(ConnectTimeText(settings_)));
  // Connected after the first setText, so filling the box does not count as a change and changed_
  // needs no reset.
  connect(txtAditionalConnectTime, &QLineEdit::textChanged, this, [this] { changed_ = true; });
  FitCaptions(*this);
}

TakeOutcome frmOptions::TakeAndSave() {
  // A text that is not accepted ends the attempt before the store is written, and the box is
  // passed along with the report.
  if (!TakeConnectTime(txtAditionalConnectTime->text().toStdString(), settings_, formats_.DecimalSeparator())) {
    ReportInvalid(boxes_, kDataNotValid, txtAditionalConnectTime);
    return TakeOutcome::Invalid;
  }
  return SaveConnectTimeSetting(settings_, store_) ? TakeOutcome::Saved : TakeOutcome::NotSaved;
}

void frmOptions::CmdOkClick() {
  // The dialog closes on true only; after a refusal or an invalid entry it stays open for another
  // try.
  if (SettingsDialogOk(changed_, boxes_, gfUpdateUI_, [this] { return TakeAndSave(); })) accept();
}
