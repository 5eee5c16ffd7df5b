#include "app/ui/PeriodFrame.h"

#include <QSignalBlocker>
#include <algorithm>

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
  // Its controls keep their places; a wider window only lengthens the frame.
  setFixedHeight(Px(570));
  setMinimumWidth(Px(7875));
  setFrameShape(QFrame::Box);
  setFrameShadow(QFrame::Sunken);
  wholeLogOption = new QRadioButton(tr("View whole log"), this);
  wholeLogOption->setObjectName(QStringLiteral("optWhole"));
  wholeLogOption->setGeometry(10, 9, 110, 20);
  wholeLogOption->setChecked(true);
  periodOption = new QRadioButton(tr("View log from:"), this);
  periodOption->setObjectName(QStringLiteral("optPartial"));
  periodOption->setGeometry(124, 9, 108, 20);
  fromBox = DateBox(this, "txtFrom", QRect(232, 8, 90, 22));
  toLabel = new QLabel(tr("to"), this);
  toLabel->setObjectName(QStringLiteral("lblTo"));
  toLabel->setGeometry(324, 9, 16, 20);
  toLabel->setAlignment(Qt::AlignCenter);
  toBox = DateBox(this, "txtTo", QRect(342, 8, 90, 22));
  endOfLogBox = new QCheckBox(tr("End of log"), this);
  endOfLogBox->setObjectName(QStringLiteral("chkEnd"));
  endOfLogBox->setGeometry(440, 9, 82, 20);
  MakeRoomForCaptions();

  // For a screen reader: the date boxes have no caption of their own but the option
  // before them and "to" between them.
  setAccessibleName(tr("Period shown"));
  wholeLogOption->setAccessibleDescription(tr("Shows every connection of the log."));
  periodOption->setAccessibleDescription(tr("Shows the connections from the first day to the last day given."));
  fromBox->setAccessibleName(tr("View log from"));
  fromBox->setAccessibleDescription(tr("The first day shown, as a short date."));
  toLabel->setBuddy(toBox);
  toBox->setAccessibleName(tr("View log to"));
  toBox->setAccessibleDescription(tr("The last day shown, as a short date. Not used while End of log is checked."));
  endOfLogBox->setAccessibleDescription(tr("The period shown runs to the end of the log, however it grows."));
}

void PeriodFrame::MakeRoomForCaptions() {
  // A caption wider than its place (a translation) widens it and moves the controls
  // after it to the right; the frame grows to hold them. The date boxes keep their width.
  QWidget* const row[] = {wholeLogOption, periodOption, fromBox, toLabel, toBox, endOfLogBox};
  const int rightMargin = minimumWidth() - endOfLogBox->geometry().right();
  int shift = 0;
  for (QWidget* control : row) {
    QRect place = control->geometry().translated(shift, 0);
    if (!qobject_cast<QLineEdit*>(control)) place.setWidth(std::max(place.width(), control->sizeHint().width()));
    shift += place.width() - control->width();
    control->setGeometry(place);
  }
  setMinimumWidth(std::max(minimumWidth(), endOfLogBox->geometry().right() + rightMargin));
}

void PeriodFrame::Show(const PeriodControls& c) {
  // The blockers last until Show returns, so changes made here aren't taken for the user's. Both
  // radio buttons need one, because checking the one unchecks the other.
  const QSignalBlocker b1(wholeLogOption), b2(periodOption), b3(fromBox), b4(toBox), b5(endOfLogBox);
  (c.periodOption ? periodOption : wholeLogOption)->setChecked(true);
  periodOption->setEnabled(c.periodOptionEnabled);
  const QString from = QString::fromStdString(c.fromBox), to = QString::fromStdString(c.toBox);
  // setText moves the cursor to the end and drops the selection, so a text that is already right
  // is left alone while the user edits it.
  if (fromBox->text() != from) fromBox->setText(from);
  if (toBox->text() != to) toBox->setText(to);
  fromBox->setReadOnly(c.locked);
  toBox->setReadOnly(c.locked);
  endOfLogBox->setChecked(c.endOfLogBox);
  // Checked "End of log" makes toBox look inactive, its text in the colour of its background.
  QPalette p = fromBox->palette();
  // p starts from the palette of fromBox, which keeps its normal colours, so toBox gets its usual
  // look back once toBoxInactive is false.
  if (c.toBoxInactive) {
    const QColor face = palette().color(QPalette::Button);
    p.setColor(QPalette::Base, face);
    p.setColor(QPalette::Text, face);
  }
  toBox->setPalette(p);
}
