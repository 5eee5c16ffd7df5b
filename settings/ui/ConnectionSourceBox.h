#pragma once
// "Connections from": the Windows dial-up driver's log, pppd's entries in the
// system journal, or pppd's log files (a path, with a Browse button).
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <functional>

#include "ingest/ConnectionSource.h"

class ConnectionSourceBox final : public QGroupBox {
 public:
  // At left, top in twips, 4095 twips wide, its height is kHeightTwips.
  ConnectionSourceBox(const ConnectionSourceSettings& source, int left, int top, QWidget* parent);
  static constexpr int kHeightTwips = 1455;

  ConnectionSourceSettings Chosen() const;

  QRadioButton* driverLogOption;
  QRadioButton* journalOption;
  QRadioButton* logFilesOption;
  QLineEdit* logFileBox;
  QPushButton* browseButton;
  // Asks for a log file; an empty text keeps the one there. Opens a file dialog
  // unless replaced.
  std::function<QString(const QString& current)> chooseFile;
  // Called whenever the user changes the choice or the path.
  std::function<void()> changed;

 private:
  void ShowPathEnabled();
};
