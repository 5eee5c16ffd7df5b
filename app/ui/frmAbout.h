#pragma once
// The about box: the program's icon, name, version and revision.
#include <QDialog>
#include <QLabel>
#include <QPushButton>

class frmAbout final : public QDialog {
 public:
  explicit frmAbout(QWidget* parent = nullptr);

  QLabel* picIcon;
  QLabel* lblName;
  QLabel* lblRevision;
  QPushButton* cmdAbout;

  // The program icon in 32 x 32 pixels, drawn as resources/dialtally.svg shows it.
  static QPixmap ProgramIcon();
};
