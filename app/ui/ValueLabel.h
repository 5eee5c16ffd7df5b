#pragma once
#include <QLabel>

// A boxed, centred label of the kind that shows a computed value. A value too
// wide for the box is shown in a narrower font (FittedFont) rather than cut.
class ValueLabel : public QLabel {
 public:
  ValueLabel(QWidget* parent, const char* name, const QRect& geometry, bool bold, bool white);
  void Show(const QString& text);

 protected:
  // A box given another size fits its text to it again.
  void resizeEvent(QResizeEvent* event) override;

 private:
  // Fits the font of the text shown to the box as it is now.
  void Fit();

  QFont font_;  // before any fitting
};

// A plain caption at a place.
QLabel* MakeCaption(QWidget* parent, const QString& text, const QRect& geometry, bool bold = false);
