/*
 * Builds the dialog with the program's name, version and revision, all in its constructor. The
 * icon is painted in code by ProgramIcon, and the controls are placed in twips through shared
 * helpers. Captions are fitted and the window centred last, once every control stands.
 */
#include "app/ui/AboutBox.h"

#include <QGroupBox>
#include <QPainter>

#include "settings/ui/DialogFrame.h"
#include "widgets/Twips.h"

namespace {

constexpr const char* kProductName = "Dialtally";
constexpr const char* kVersion = "1.70";
constexpr const char* kRevision = "c";

QLabel* TitleColoured(QLabel* label, double points) {
  QFont f = label->font();
  f.setPointSizeF(points);
  f.setBold(true);
  label->setFont(f);
  QPalette p = label->palette();
  // Set for all colour groups, so the label keeps the active colour while the window is inactive.
  p.setColor(QPalette::WindowText, p.color(QPalette::Active, QPalette::Highlight));  // the active title bar
  label->setPalette(p);
  return label;
}

// A line in the shadow's grey with a light one a pixel below it.
void EtchedLine(QWidget* parent, int top) {
  for (const auto& [offset, role] : {std::pair{0, QPalette::Dark}, std::pair{15, QPalette::Light}}) {
    auto* line = new QFrame(parent);
    line->setGeometry(TwipsRect(780, top + offset, 4260 - 780, 15));
    // A plain frame paints no background of its own, so without this the line would not be seen.
    line->setAutoFillBackground(true);
    line->setBackgroundRole(role);
  }
}

}  // namespace

QPixmap AboutBox::ProgramIcon() {
  QPixmap icon(32, 32);
  // A new pixmap has undefined content; clearing it leaves the corners outside the rounded body
  // transparent.
  icon.fill(Qt::transparent);
  QPainter p(&icon);
  p.setRenderHint(QPainter::Antialiasing);
  // Halves all that follows, pens too: the 56 by 48 body covers 28 by 24 pixels from (2, 4).
  p.scale(0.5, 0.5);  // drawn in the 64-unit box of the picture
  p.setPen(QPen(QColor(0x40, 0x40, 0x40), 2));
  p.setBrush(QColor(0xc0, 0xc0, 0xc0));
  p.drawRoundedRect(QRectF(4, 8, 56, 48), 4, 4);
  p.setPen(QPen(QColor(0x80, 0x80, 0x80), 1));
  p.setBrush(Qt::white);
  p.drawRect(QRectF(10, 14, 44, 24));
  p.setPen(QPen(QColor(0x00, 0x80, 0x00), 3));
  p.setBrush(Qt::NoBrush);
  const QPointF curve[] = {{12, 34}, {20, 26}, {26, 30}, {34, 18}, {42, 24}, {52, 16}};
  p.drawPolyline(curve, 6);
  // Without this the curve's thick green pen would outline the last two shapes.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0x00, 0xc0, 0x00));
  p.drawEllipse(QPointF(18, 47), 4, 4);
  p.setBrush(QColor(0x00, 0x00, 0x80));
  p.drawRect(QRectF(28, 44, 22, 6));
  return icon;
}

AboutBox::AboutBox(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmAbout"));
  setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint);
  setWindowTitle(tr("About Dialtally"));
  setFixedSize(Px(4650), Px(2910));

  auto* frame = PlaceTwips(new QGroupBox(this), "Frame1", 60, 0, 4515, 2835);
  // 480 twips at 15 to the pixel are the icon's 32 pixels.
  iconPicture = PlaceTwips(new QLabel(this), "picIcon", 240, 240, 480, 480);
  iconPicture->setPixmap(ProgramIcon());
  iconPicture->setAccessibleName(tr("Dialtally icon"));
  iconPicture->raise();  // over the frame, whose place it shares

  nameLabel = TitleColoured(
      NewLabel(frame, "lblName", QStringLiteral("%1 %2").arg(QLatin1String(kProductName), QLatin1String(kVersion)), 780,
               300, 2895, 315),
      9.75);
  // Narrower than 795 twips, which would run into the revision itself.
  NewLabel(frame, "lblRevisionCaption", tr("Revision:"), 780, 600, 690, 195);
  revisionLabel = TitleColoured(NewLabel(frame, "lblRevision", QLatin1String(kRevision), 1500, 600, 675, 195), 8.25);
  // The label itself holds just the letter, which would mean little when read aloud.
  revisionLabel->setAccessibleName(tr("Revision: %1").arg(QLatin1String(kRevision)));
  EtchedLine(frame, 1320);
  EtchedLine(frame, 2100);

  okButton = PlaceTwips(new QPushButton(tr("OK"), frame), "cmdAbout", 1740, 2340, 1140, 390);
  okButton->setDefault(true);
  connect(okButton, &QPushButton::clicked, this, &QDialog::accept);
  FitCaptions(*this);
  CentreOnScreen(*this);
}
