/*
 * Edits two comma-separated lists of link names and keeps the result in memory for its opener. OK
 * checks both boxes before it takes either, so a refused name leaves the taken texts as they were.
 * Cancel leaves them untouched too, and the opener reads them once the dialog is accepted.
 */
#include "settings/ui/LinkChoicesDialog.h"

#include "settings/ui/DialogFrame.h"
#include "settings/ui/DialogGrowth.h"

namespace {
constexpr int kWidth = 4575, kBoxWidth = 4335, kAlsoTop = 2160, kNeverTop = 2835, kButtonsTop = 3570;
}

LinkChoicesDialog::LinkChoicesDialog(const LinkNamesTexts& texts, MessageBoxes& boxes, QWidget* parent)
    : QDialog(parent), boxes_(boxes), taken_(texts) {
  setObjectName(QStringLiteral("frmLinks"));
  // The height is the buttons' top, their 315 twips and a margin of 120: 3570 + 315 + 120 = 4005.
  SetUpFixedDialog(*this, tr("Links"), kWidth, kButtonsTop + 315 + 120);
  explanationLabel = NewLabel(
      this, "lblLinksExplanation",
      tr("Besides the metered links and every modem, PPP and Bluetooth link, the recorder counts the links named in "
         "the first box and never those in the second. Name a link by its interface, its connection's name or its "
         "UUID, separated by commas; a name cannot hold a comma. The recorder follows a change by itself, at its "
         "next look at the links."),
      120, 120, kBoxWidth, 1935);
  explanationLabel->setWordWrap(true);
  explanationLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  alsoCountLabel = NewLabel(this, "lblAlsoCount", tr("&Also count these links:"), 120, kAlsoTop, kBoxWidth, 255);
  alsoCountBox = PlaceTwips(new QLineEdit(this), "txtAlsoCount", 120, kAlsoTop + 270, kBoxWidth, 285);
  neverCountLabel = NewLabel(this, "lblNeverCount", tr("&Never count these links:"), 120, kNeverTop, kBoxWidth, 255);
  neverCountBox = PlaceTwips(new QLineEdit(this), "txtNeverCount", 120, kNeverTop + 270, kBoxWidth, 285);
  // The buddy makes the label's mnemonic, the letter after the ampersand, move the focus to the
  // box.
  alsoCountLabel->setBuddy(alsoCountBox);
  neverCountLabel->setBuddy(neverCountBox);
  alsoCountBox->setAccessibleName(tr("Also count these links"));
  neverCountBox->setAccessibleName(tr("Never count these links"));
  const QString names = tr("Interfaces, connection names or UUIDs, separated by commas.");
  alsoCountBox->setAccessibleDescription(names);
  neverCountBox->setAccessibleDescription(names + QLatin1Char(' ') + tr("These are never counted."));
  alsoCountBox->setText(QString::fromStdString(texts.alsoCount));
  neverCountBox->setText(QString::fromStdString(texts.neverCount));

  // Counted back from the right edge: Cancel starts at 4575 - 120 - 1155 = 3300 and Ok one step of
  // 1440 before it, at 1860.
  okButton = PlaceTwips(new QPushButton(tr("&Ok"), this), "cmdOk", kWidth - 120 - 1155 - 1440, kButtonsTop, 1155, 315);
  okButton->setDefault(true);
  cancelButton =
      PlaceTwips(new QPushButton(tr("&Cancel"), this), "cmdCancel", kWidth - 120 - 1155, kButtonsTop, 1155, 315);
  connect(okButton, &QPushButton::clicked, this, [this] { OkClicked(); });
  connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);

  // Wider, the boxes take the room for long lists of names.
  auto* growth = new DialogGrowth(*this, Qt::Horizontal);
  for (QWidget* w :
       std::initializer_list<QWidget*>{explanationLabel, alsoCountLabel, alsoCountBox, neverCountLabel, neverCountBox})
    growth->Follow(w, Qt::RightEdge);
  // Both side edges move together, so the buttons keep their width and stay at the right.
  for (QWidget* w : std::initializer_list<QWidget*>{okButton, cancelButton})
    growth->Follow(w, Qt::LeftEdge | Qt::RightEdge);
  // Last, since it measures the captions set above against their places.
  FitCaptions(*this);
}

void LinkChoicesDialog::OkClicked() {
  // Stops at the first box with a control character, so the user gets one message at a time and
  // the focus lands where the correction is needed.
  for (QLineEdit* box : {alsoCountBox, neverCountBox}) {
    if (!HoldsControlCharacter(box->text().toStdString())) continue;
    const QLabel* label = box == alsoCountBox ? alsoCountLabel : neverCountLabel;
    //: %1 is the box's label, without its colon.
    boxes_.Show(tr("The names in \"%1\" cannot hold line breaks or other control characters.")
                    .arg(QString(label->text()).remove(QLatin1Char('&')).remove(QLatin1Char(':')))
                    .toStdString(),
                MessageIcon::Exclamation, MessageButtons::Ok, MessageAnswer::Ok);
    box->setFocus(Qt::OtherFocusReason);
    return;
  }
  // Has to precede accept(), because the Options dialog reads Taken() while handling the accepted
  // signal.
  taken_ = {NormalisedLinkNames(alsoCountBox->text().toStdString()),
            NormalisedLinkNames(neverCountBox->text().toStdString())};
  accept();
}
