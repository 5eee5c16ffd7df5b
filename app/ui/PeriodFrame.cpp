#include "app/ui/PeriodFrame.h"

#include <QSignalBlocker>

#include "widgets/Twips.h"

namespace {
QLineEdit* DateBox(QWidget* parent, const char* name, const QRect& geometry) {
  auto* box = new QLineEdit(parent);
  box->setObjectName(QString::fromLatin1(name));
  box->setGeometry(geometry);
  QFont f = box->font();
  f.setBold(true);
  box->setFont(f);
  return box;
}
}  // namespace

PeriodFrame::PeriodFrame(QWidget* parent) : QFrame(parent) {
  setObjectName(QStringLiteral("Frame2"));
  setGeometry(TwipsRect(60, 30, 7875, 570));
  setFrameShape(QFrame::Box);
  setFrameShadow(QFrame::Sunken);
  optWhole = new QRadioButton(QStringLiteral("View whole log"), this);
  optWhole->setObjectName(QStringLiteral("optWhole"));
  optWhole->setGeometry(10, 9, 110, 20);
  optWhole->setChecked(true);
  optPartial = new QRadioButton(QStringLiteral("View log from:"), this);
  optPartial->setObjectName(QStringLiteral("optPartial"));
  optPartial->setGeometry(124, 9, 108, 20);
  txtFrom = DateBox(this, "txtFrom", QRect(232, 8, 90, 22));
  lblTo = new QLabel(QStringLiteral("to"), this);
  lblTo->setObjectName(QStringLiteral("lblTo"));
  lblTo->setGeometry(324, 9, 16, 20);
  lblTo->setAlignment(Qt::AlignCenter);
  txtTo = DateBox(this, "txtTo", QRect(342, 8, 90, 22));
  chkEnd = new QCheckBox(QStringLiteral("End of log"), this);
  chkEnd->setObjectName(QStringLiteral("chkEnd"));
  chkEnd->setGeometry(440, 9, 82, 20);
}

void PeriodFrame::Show(const PeriodControls& c) {
  const QSignalBlocker b1(optWhole), b2(optPartial), b3(txtFrom), b4(txtTo), b5(chkEnd);
  (c.optPartial ? optPartial : optWhole)->setChecked(true);
  optPartial->setEnabled(c.optPartialEnabled);
  const QString from = QString::fromStdString(c.txtFrom), to = QString::fromStdString(c.txtTo);
  if (txtFrom->text() != from) txtFrom->setText(from);
  if (txtTo->text() != to) txtTo->setText(to);
  txtFrom->setReadOnly(c.locked);
  txtTo->setReadOnly(c.locked);
  chkEnd->setChecked(c.chkEnd);
  // Checked "End of log" makes txtTo look inactive, its text in the colour of its background.
  QPalette p = txtFrom->palette();
  if (c.txtToInactive) {
    const QColor face = palette().color(QPalette::Button);
    p.setColor(QPalette::Base, face);
    p.setColor(QPalette::Text, face);
  }
  txtTo->setPalette(p);
}
