#include "app/ui/ValueLabel.h"

QLabel* MakeValueLabel(QWidget* parent, const char* name, const QRect& geometry, bool bold, bool white) {
  auto* label = new QLabel(parent);
  label->setObjectName(QString::fromLatin1(name));
  label->setGeometry(geometry);
  label->setFrameShape(QFrame::Box);
  label->setAlignment(Qt::AlignCenter);
  QFont f = label->font();
  f.setBold(bold);
  label->setFont(f);
  if (white) {
    label->setAutoFillBackground(true);
    QPalette p = label->palette();
    p.setColor(QPalette::Window, Qt::white);
    label->setPalette(p);
  }
  return label;
}

QLabel* MakeCaption(QWidget* parent, const QString& text, const QRect& geometry, bool bold) {
  auto* label = new QLabel(text, parent);
  label->setGeometry(geometry);
  QFont f = label->font();
  f.setBold(bold);
  label->setFont(f);
  return label;
}
