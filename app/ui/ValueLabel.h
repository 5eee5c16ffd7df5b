#pragma once
#include <QCoreApplication>
#include <QLabel>

// A boxed, centred label of the kind that shows a computed value. A value too
// wide for the box is shown in a narrower font (FittedFont) rather than cut.
class ValueLabel : public QLabel {
  Q_DECLARE_TR_FUNCTIONS(ValueLabel)

 public:
  ValueLabel(QWidget* parent, const char* name, const QRect& geometry, bool bold, bool white);
  void Show(const QString& text);
  // What the value is. A screen reader hears the box by its accessible name, which
  // says this and the value shown, as the caption beside it does for the eye.
  void SetMeaning(const QString& meaning);
  const QString& Meaning() const { return meaning_; }

 protected:
  // A box given another size fits its text to it again.
  void resizeEvent(QResizeEvent* event) override;

 private:
  // Fits the font of the text shown to the box as it is now.
  void Fit();
  void NameForScreenReader();

  QFont font_;  // before any fitting
  QString meaning_;
};

// A plain caption at a place.
QLabel* MakeCaption(QWidget* parent, const QString& text, const QRect& geometry, bool bold = false);
