/*
 * Assembles the options from stored values and writes them back as one batch. Cost settings come
 * from the caller's copy, while the connection source, link names and desktop look are loaded from
 * the store. Each control sets the shared changed flag, which the base class passes on when OK is
 * clicked. TakeAndSave then validates the boxes, updates the copy and saves. Link names take a
 * detour through a dialog of their own and wait in a member until OK.
 */
#include "settings/ui/OptionsDialog.h"

#include "settings/ConnectTimeBoxText.h"
#include "settings/CostSettingsIni.h"
#include "settings/DesktopLookSetting.h"
#include "settings/OptionsSettingsIni.h"
#include "settings/ui/DialogFrame.h"
#include "settings/ui/DialogGrowth.h"

OptionsDialog::OptionsDialog(const CostSettings& settings, SettingsStore& store, const RegionalFormats& formats,
                             MessageBoxes& boxes, const ConnectionSourceList& sources, QWidget* parent)
    : CostSettingsDialog(settings, store, formats, boxes, parent), sources_(sources) {
  setObjectName(QStringLiteral("frmOptions"));
  // The connections' source lies below the billing period, the look below it, and the
  // buttons below all.
  constexpr int kBillingTop = 1575, kSourceTop = kBillingTop + BillingGroupBox::kHeightTwips + 60;
  constexpr int kLookRowTwips = 315;
  // Everything below the source box moves down by this much. With a box of 1455 twips it is 1515,
  // so the look's row starts 1515 below kSourceTop.
  const int belowSource = ConnectionSourceBox::HeightTwips(sources) + 60;
  // The 510 covers the button row: 60 above the buttons, their 315 and 135 below.
  SetUpFixedDialog(*this, tr("Options"), 4335, kSourceTop + 510 + belowSource + kLookRowTwips);

  connectionTimeFrame = PlaceTwips(new QGroupBox(tr("Connect Time"), this), "fraConnectionTime", 120, 60, 4095, 1455);
  explanationLabel = NewLabel(connectionTimeFrame, "Label2",
                              tr("Specify here the time between the modem get's the answer tone and  the connection "
                                 "is established (typically between 10 - 60 seconds). "),
                              240, 240, 3615, 675);
  explanationLabel->setWordWrap(true);
  explanationLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  // Ends short of the text box, which its 1095 twips would run under.
  connectTimeLabel = NewLabel(connectionTimeFrame, "Label1", tr("Connect time"), 240, 1020, 975, 255);
  additionalConnectTimeBox =
      PlaceTwips(new QLineEdit(connectionTimeFrame), "txtAditionalConnectTime", 1260, 960, 795, 285);
  connectTimeLabel->setBuddy(additionalConnectTimeBox);
  delayUnitLabel = NewLabel(connectionTimeFrame, "lblTUnit", tr("seconds."), 2100, 1020, 915, 255);
  additionalConnectTimeBox->setAccessibleName(tr("Connect time"));
  additionalConnectTimeBox->setAccessibleDescription(
      tr("The time between the modem's answer tone and the established connection, added before every connection.") +
      QLatin1Char(' ') + tr("Unit: %1").arg(delayUnitLabel->text().trimmed()));

  billingGroup = new BillingGroupBox(
      settings_.billing, formats_.DecimalSeparator(), [this] { changed_ = true; }, this);
  billingGroup->setObjectName(QStringLiteral("fraBilling"));
  billingGroup->setGeometry(TwipsRect(120, kBillingTop, 4095, BillingGroupBox::kHeightTwips));

  connectionSourceBox = new ConnectionSourceBox(sources, LoadConnectionSource(store_), 120, kSourceTop, this);
  // The box's own constructor has finished by now, so loading the stored source cannot mark the
  // dialog as changed.
  connectionSourceBox->changed = [this] { changed_ = true; };
  linkNames_ = LoadLinkNamesTexts(store_);
  connect(connectionSourceBox->linksButton, &QPushButton::clicked, this, [this] { OpenLinkChoices(); });

  desktopLookBox = PlaceTwips(new QCheckBox(tr("Follow the &desktop's look"), this), "chkDesktopLook", 120,
                              kSourceTop + belowSource, 4095, 255);
  desktopLookBox->setChecked(LoadFollowDesktopLook(store_));
  // Connected after setChecked, which would otherwise count the stored value as a user's change.
  connect(desktopLookBox, &QCheckBox::toggled, this, [this] { changed_ = true; });

  PlaceButtons(1620, kSourceTop + 60 + belowSource + kLookRowTwips);

  // Wider, the groups, the explanation and the log file's path get the room; nothing
  // here could use more height.
  auto* growth = new DialogGrowth(*this, Qt::Horizontal);
  // The path box lies inside the source box, and both follow: the group widens by the dialog's
  // extra width and the path by the same amount.
  for (QWidget* w : std::initializer_list<QWidget*>{connectionTimeFrame, explanationLabel, billingGroup,
                                                    connectionSourceBox, connectionSourceBox->logFileBox})
    growth->Follow(w, Qt::RightEdge);
  for (QWidget* w : std::initializer_list<QWidget*>{connectionSourceBox->browseButton, connectionSourceBox->linksButton,
                                                    okButton, cancelButton})
    growth->Follow(w, Qt::LeftEdge | Qt::RightEdge);

  additionalConnectTimeBox->setText(QString::fromStdString(ConnectTimeText(settings_)));
  // textChanged also fires for setText, so connecting before the line above would make an
  // untouched dialog look changed.
  connect(additionalConnectTimeBox, &QLineEdit::textChanged, this, [this] { changed_ = true; });
  // Needs the billing and source options to exist with their stored choice checked.
  TabToChosenOptions(*this);
  FitCaptions(*this);
}

void OptionsDialog::OpenLinkChoices() {
  linkChoicesDialog = new LinkChoicesDialog(linkNames_, boxes_, this);
  // Each opening makes a new dialog, which deletes itself on closing; the member pointer then
  // turns null by itself.
  linkChoicesDialog->setAttribute(Qt::WA_DeleteOnClose);
  connect(linkChoicesDialog, &QDialog::accepted, this, [this, d = linkChoicesDialog] {
    // An OK that leaves the names as they were does not count as a change.
    if (d->Taken() == linkNames_) return;
    linkNames_ = d->Taken();
    changed_ = true;
  });
  // open() returns at once, so the result arrives through the connection above and not here.
  linkChoicesDialog->open();
}

TakeOutcome OptionsDialog::TakeAndSave() {
  // Every box is checked before the settings change.
  CostSettings taken = settings_;
  if (!TakeConnectTime(additionalConnectTimeBox->text().toStdString(), taken, formats_.DecimalSeparator())) {
    ReportInvalid(boxes_, kDataNotValid, additionalConnectTimeBox);
    return TakeOutcome::Invalid;
  }
  const BillingTake billing = billingGroup->Take();
  if (!billing.settings) {
    ReportInvalid(boxes_, billing.message, billingGroup->Box(billing.invalidBox));
    return TakeOutcome::Invalid;
  }
  taken.billing = *billing.settings;
  // Compared before the next line overwrites the old billing settings.
  const bool billingChanged = taken.billing != settings_.billing;
  // From here the copy holds the new values even if saving fails; the result tells the two cases
  // apart.
  settings_ = taken;
  // The connections' source goes into the same batch, so that all or nothing is stored.
  store_.BeginBatch();
  bool saved = SaveOptionsSettings(settings_, billingChanged, store_, formats_);
  const ConnectionSourceSettings source = connectionSourceBox->Chosen(), stored = LoadConnectionSource(store_);
  // A stored key no source has stands for the default, as the option shows it.
  if (&sources_.Find(source.key) != &sources_.Find(stored.key) || source.logFile != stored.logFile)
    saved &= SaveConnectionSource(store_, source);
  // &= does not short-circuit, so after a failed save the remaining ones still run and EndBatch is
  // still reached. One failure anywhere gives NotSaved.
  saved &= SaveLinkNamesTexts(store_, linkNames_);
  saved &= SaveFollowDesktopLook(store_, desktopLookBox->isChecked());
  saved &= store_.EndBatch();
  return saved ? TakeOutcome::Saved : TakeOutcome::NotSaved;
}
