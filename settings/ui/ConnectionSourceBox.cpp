/*
 * Builds a column of radio buttons from the source list and turns the user's choice back into
 * settings. Buttons and sources are matched by position alone, so the list is held by reference
 * and must outlive the box with its order and length unchanged. The constructor fills in the
 * stored choice before it connects any signal, so opening the box reports no change. After that,
 * user edits run through one handler, which refreshes what is enabled and then calls the owner's
 * callback.
 */
#include "settings/ui/ConnectionSourceBox.h"

#include <QFileDialog>

#include "ingest/live/LiveSource.h"
#include "platform/Translation.h"
#include "settings/ui/DialogFrame.h"

namespace {
// An option's row; the path's row under its option is a little higher.
constexpr int kFirstOptionTop = 240, kOptionRow = 300, kPathRow = 315;
}  // namespace

// Has to add up the same rows as the constructor, because the box is sized from this before any
// option exists. Three sources, one of them reading a log, give 240 + 3 * 300 + 315 = 1455 twips.
int ConnectionSourceBox::HeightTwips(const ConnectionSourceList& sources) {
  int height = kFirstOptionTop;
  bool path = false;
  for (const auto& source : sources) {
    height += kOptionRow;
    // The path row counts once, however many sources read a log, since there is a single path box.
    if (source->TakesLogFile() && !path) height += kPathRow;
    path |= source->TakesLogFile();
  }
  return height;
}

ConnectionSourceBox::ConnectionSourceBox(const ConnectionSourceList& sources, const ConnectionSourceSettings& source,
                                         int left, int top, QWidget* parent)
    : QGroupBox(tr("Connections from"), parent), sources_(sources) {
  PlaceTwips(this, "fraConnectionsFrom", left, top, 4095, HeightTwips(sources));
  const ConnectionSource& stored = sources.Find(source.key);
  int y = kFirstOptionTop, pathTop = y, liveTop = y;
  for (const auto& s : sources) {
    const std::string name = std::string("opt") + s->Id();
    auto* option = PlaceTwips(new QRadioButton(QString::fromStdString(Tr("Sources", s->Name())), this), name.c_str(),
                              240, y, 3615, 255);
    // Compares addresses, not keys, so it depends on Find returning the list's own object.
    option->setChecked(s.get() == &stored);
    options.push_back(option);
    if (std::string_view(s->Key()) == kLiveSourceKey && !liveOption_) {
      // Ends short of the links button beside it.
      liveOption_ = option;
      liveTop = y;
      option->setGeometry(TwipsRect(240, y, 2775, 255));
    }
    y += kOptionRow;
    if (s->TakesLogFile() && !logFileOption_) {
      logFileOption_ = option;
      // y is already past the option here. If that option is at 240, the path row starts at 540
      // and the next option at 855.
      pathTop = y;
      y += kPathRow;
    }
  }
  // Made after the options, so that the keyboard reaches them in this order.
  logFileBox = PlaceTwips(new QLineEdit(this), "txtLogFile", 480, pathTop - 30, 2535, 285);
  browseButton = PlaceTwips(new QPushButton(tr("&Browse..."), this), "cmdBrowse", 3075, pathTop - 45, 855, 315);
  linksButton = PlaceTwips(new QPushButton(tr("Lin&ks..."), this), "cmdLinks", 3075, liveTop - 30, 855, 285);
  linksButton->setAccessibleDescription(tr("Chooses which links the recorder counts."));
  if (!liveOption_) linksButton->hide();
  logFileBox->setAccessibleName(tr("pppd log file"));
  //: %1 is the path of the file read when the box is left empty.
  logFileBox->setAccessibleDescription(
      tr("The file to read the connections from; empty for %1.").arg(QString::fromUtf8(kDefaultPppdLogFile)));
  browseButton->setAccessibleDescription(tr("Chooses the pppd log file in a file dialog."));
  // Without a source that reads a named log there is no path to give.
  if (!logFileOption_) {
    logFileBox->hide();
    browseButton->hide();
  }
  logFileBox->setText(QString::fromStdString(source.logFile));
  ShowPathEnabled();

  chooseFile = [this](const QString& current) {
    return QFileDialog::getOpenFileName(this, tr("pppd log file"), current);
  };
  const auto changedByUser = [this] {
    // The enabled states are brought up to date first, so the callback sees the box as the user
    // does. The callback is looked up at each call, because the owner sets it after construction.
    ShowPathEnabled();
    if (changed) changed();
  };
  for (QRadioButton* option : options)
    connect(option, &QRadioButton::toggled, this, [changedByUser](bool on) {
      // One choice toggles two buttons, the old one off and the new one on; reacting to the second
      // alone reports it once.
      if (on) changedByUser();
    });
  connect(logFileBox, &QLineEdit::textEdited, this, changedByUser);
  connect(browseButton, &QPushButton::clicked, this, [this, changedByUser] {
    const QString file = chooseFile ? chooseFile(logFileBox->text()) : QString();
    if (file.isEmpty()) return;
    logFileBox->setText(file);
    // Browse also works while another source is checked, so picking a file selects the log's
    // source too.
    if (logFileOption_) logFileOption_->setChecked(true);
    // setText does not emit textEdited, so the new path has to be reported here.
    changedByUser();
  });
}

QRadioButton* ConnectionSourceBox::Option(const std::string& key) const {
  std::size_t i = 0;
  for (const auto& source : sources_) {
    if (key == source->Key()) return options[i];
    ++i;
  }
  return nullptr;
}

const ConnectionSource& ConnectionSourceBox::Checked() const {
  std::size_t i = 0;
  for (const auto& source : sources_) {
    if (options[i]->isChecked()) return *source;
    ++i;
  }
  // Reached when no option is checked, as with an empty list.
  return sources_.Default();
}

ConnectionSourceSettings ConnectionSourceBox::Chosen() const {
  ConnectionSourceSettings s;
  s.key = Checked().Key();
  s.logFile = logFileBox->text().trimmed().toStdString();
  // A path of nothing but blanks is empty after trimming and becomes the default path, so logFile
  // is not left blank.
  if (s.logFile.empty()) s.logFile = kDefaultPppdLogFile;
  s.chosen = true;
  return s;
}

void ConnectionSourceBox::ShowPathEnabled() {
  const bool files = logFileOption_ && logFileOption_->isChecked();
  logFileBox->setEnabled(files);
  ShowSwitchedOn(*logFileBox, files);
  linksButton->setEnabled(liveOption_ && liveOption_->isChecked());
}
