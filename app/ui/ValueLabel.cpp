/*
 * Shows a value in a framed label and keeps its font and its screen reader name in step with it.
 * New text updates both, a resize refits the font, and a new meaning rebuilds the name. Text set
 * through setText alone would bypass both.
 */
#include "app/ui/ValueLabel.h"

#include "widgets/FittedFont.h"

ValueLabel::ValueLabel(QWidget* parent, const char* name, const QRect& geometry, bool bold, bool white)
    : QLabel(parent) {
  setObjectName(QString::fromLatin1(name));
  setGeometry(geometry);
  setFrameShape(QFrame::Box);
  setAlignment(Qt::AlignCenter);
  font_ = font();
  font_.setBold(bold);
  setFont(font_);
  if (white) {
    // A field's ground and text: white and black in the classic look.
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Base);
    setForegroundRole(QPalette::Text);
  }
}

void ValueLabel::Show(const QString& text) {
  setText(text);
  Fit();
  NameForScreenReader();
}

void ValueLabel::SetMeaning(const QString& meaning) {
  meaning_ = meaning;
  NameForScreenReader();
}

void ValueLabel::NameForScreenReader() {
  if (meaning_.isEmpty()) return;
  const QString value = text().trimmed();
  setAccessibleName(value.isEmpty() ? tr("%1: none").arg(meaning_) : tr("%1: %2").arg(meaning_, value));
}

void ValueLabel::resizeEvent(QResizeEvent* event) {
  QLabel::resizeEvent(event);
  Fit();
}

void ValueLabel::Fit() {
  // Fitting starts from font_, not from the font now set, so a box that grew gets its wider
  // letters back. Each candidate is set on the label because sizeHint measures with the label's
  // own font.
  setFont(FittedFont(font_, [this](const QFont& f) {
    setFont(f);
    return sizeHint().width() <= width();
  }));
}

QLabel* MakeCaption(QWidget* parent, const QString& text, const QRect& geometry, bool bold) {
  auto* label = new QLabel(text, parent);
  label->setGeometry(geometry);
  QFont f = label->font();
  f.setBold(bold);
  label->setFont(f);
  return label;
}
