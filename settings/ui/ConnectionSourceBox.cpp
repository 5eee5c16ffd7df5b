#include "settings/ui/ConnectionSourceBox.h"

#include <QFileDialog>

#include "settings/ui/DialogFrame.h"

ConnectionSourceBox::ConnectionSourceBox(const ConnectionSourceSettings& source, int left, int top, QWidget* parent)
    : QGroupBox(QStringLiteral("Connections from"), parent) {
  PlaceTwips(this, "fraConnectionsFrom", left, top, 4095, kHeightTwips);
  driverLogOption = PlaceTwips(new QRadioButton(QStringLiteral("Windows dial-up driver log"), this), "optDriverLog",
                               240, 240, 3615, 255);
  journalOption =
      PlaceTwips(new QRadioButton(QStringLiteral("System journal (pppd)"), this), "optJournal", 240, 540, 3615, 255);
  logFilesOption =
      PlaceTwips(new QRadioButton(QStringLiteral("pppd log files:"), this), "optLogFiles", 240, 840, 3615, 255);
  logFileBox = PlaceTwips(new QLineEdit(this), "txtLogFile", 480, 1110, 2535, 285);
  browseButton = PlaceTwips(new QPushButton(QStringLiteral("&Browse..."), this), "cmdBrowse", 3075, 1095, 855, 315);

  driverLogOption->setChecked(source.source == ConnectionSource::WindowsDriverLog);
  journalOption->setChecked(source.source == ConnectionSource::SystemJournal);
  logFilesOption->setChecked(source.source == ConnectionSource::PppdLogFiles);
  logFileBox->setText(QString::fromStdString(source.logFile));
  ShowPathEnabled();

  chooseFile = [this](const QString& current) {
    return QFileDialog::getOpenFileName(this, QStringLiteral("pppd log file"), current);
  };
  const auto changedByUser = [this] {
    ShowPathEnabled();
    if (changed) changed();
  };
  for (QRadioButton* option : {driverLogOption, journalOption, logFilesOption})
    connect(option, &QRadioButton::toggled, this, [changedByUser](bool on) {
      if (on) changedByUser();
    });
  connect(logFileBox, &QLineEdit::textEdited, this, changedByUser);
  connect(browseButton, &QPushButton::clicked, this, [this, changedByUser] {
    const QString file = chooseFile ? chooseFile(logFileBox->text()) : QString();
    if (file.isEmpty()) return;
    logFileBox->setText(file);
    logFilesOption->setChecked(true);
    changedByUser();
  });
}

ConnectionSourceSettings ConnectionSourceBox::Chosen() const {
  ConnectionSourceSettings s;
  s.source = journalOption->isChecked()    ? ConnectionSource::SystemJournal
             : logFilesOption->isChecked() ? ConnectionSource::PppdLogFiles
                                           : ConnectionSource::WindowsDriverLog;
  s.logFile = logFileBox->text().trimmed().toStdString();
  if (s.logFile.empty()) s.logFile = kDefaultPppdLogFile;
  s.chosen = true;
  return s;
}

void ConnectionSourceBox::ShowPathEnabled() {
  const bool files = logFilesOption->isChecked();
  logFileBox->setEnabled(files);
  ShowSwitchedOn(*logFileBox, files);
}
