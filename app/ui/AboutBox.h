#pragma once
// The about box: the program's icon, name, version and revision.
#include <QCoreApplication>
#include <QDialog>
#include <QLabel>
#include <QPushButton>

class AboutBox final : public QDialog {
  Q_DECLARE_TR_FUNCTIONS(AboutBox)

 public:
  explicit AboutBox(QWidget* parent = nullptr);

  QLabel* iconPicture;
  QLabel* nameLabel;
  QLabel* revisionLabel;
  QPushButton* okButton;

  // The program icon in 32 x 32 pixels, drawn as resources/dialtally.svg shows it.
  static QPixmap ProgramIcon();
};
