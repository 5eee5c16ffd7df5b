#pragma once
// "Connections from": an option for each source of the list, in its order, and
// under the option of the source that reads a named log, its path with a Browse
// button; beside the option of the live source, a button for the links it counts.
#include <QCoreApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <functional>
#include <vector>

#include "ingest/ConnectionSourceList.h"
#include "ingest/ConnectionSourceSettings.h"

class ConnectionSourceBox final : public QGroupBox {
  Q_DECLARE_TR_FUNCTIONS(ConnectionSourceBox)

 public:
  // At left, top in twips, 4095 twips wide, HeightTwips(sources) high.
  ConnectionSourceBox(const ConnectionSourceList& sources, const ConnectionSourceSettings& source, int left, int top,
                      QWidget* parent);
  static int HeightTwips(const ConnectionSourceList& sources);

  ConnectionSourceSettings Chosen() const;
  // The option of the source with this key; nullptr when the list has none.
  QRadioButton* Option(const std::string& key) const;

  std::vector<QRadioButton*> options;  // in list order
  QLineEdit* logFileBox;
  QPushButton* browseButton;
  // Opens the links' choice; switched on while the live source is chosen, hidden
  // when the list has none.
  QPushButton* linksButton;
  // Asks for a log file; an empty text keeps the one there. Opens a file dialog
  // unless replaced.
  std::function<QString(const QString& current)> chooseFile;
  // Called whenever the user changes the choice or the path.
  std::function<void()> changed;

 private:
  void ShowPathEnabled();
  // The checked option's source.
  const ConnectionSource& Checked() const;

  const ConnectionSourceList& sources_;
  QRadioButton* logFileOption_ = nullptr;  // the option the path belongs to
  QRadioButton* liveOption_ = nullptr;     // the option the links button belongs to
};
