#pragma once
// The links the recorder counts besides its own choice, and those it never counts,
// opened from the Options dialog; its OK only hands the names back, Options' OK stores them.
#include <QCoreApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "platform/MessageBoxes.h"
#include "settings/LinkChoicesIni.h"

class LinkChoicesDialog final : public QDialog {
  Q_DECLARE_TR_FUNCTIONS(LinkChoicesDialog)

 public:
  LinkChoicesDialog(const LinkNamesTexts& texts, MessageBoxes& boxes, QWidget* parent);

  // The names as OK took them, normalised; what the dialog opened with until then.
  const LinkNamesTexts& Taken() const { return taken_; }

  QLabel* explanationLabel;
  QLabel* alsoCountLabel;
  QLineEdit* alsoCountBox;
  QLabel* neverCountLabel;
  QLineEdit* neverCountBox;
  QPushButton* okButton;
  QPushButton* cancelButton;

 private:
  void OkClicked();

  MessageBoxes& boxes_;
  LinkNamesTexts taken_;
};
