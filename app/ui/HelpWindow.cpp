/*
 * Finds the help file for the installed language and shows its topics in a single window. InitHelp
 * settles owner and path once in a shared static state; ShowHelpContext builds the window from
 * that state when none is open and sends it to a topic. Closing the window deletes it, and the
 * guarded pointer in the state then reads null, so the next request builds a new one.
 */
#include "app/ui/HelpWindow.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QPointer>
#include <QUrl>
#include <QVBoxLayout>

#include "platform/qt/QtTranslation.h"

namespace {

constexpr const char* kHelpFileName = "TALLEX.HLP";

struct HelpState {
  // Both widgets are guarded pointers, as either may be deleted elsewhere while this static state
  // lives on.
  QPointer<QWidget> owner;
  std::string path;
  QPointer<HelpWindow> window;
};

// A catalogue's language names a folder; nothing else may pass for one.
bool IsLanguageName(const QString& language) {
  if (language.isEmpty()) return false;
  // Only ASCII letters, digits and underscores pass, so "de_AT" does, while "../de" fails on its
  // dots and slash and cannot lead out of the help directory.
  for (QChar c : language)
    if (!(c.isLetterOrNumber() && c.unicode() < 128) && c != u'_') return false;
  return true;
}

// "/opt/app" gains a separator before the name; "/" already ends in one and gives "/TALLEX.HLP".
std::string InDirectory(const std::string& directory, const std::string& name) {
  const auto last = directory.find_last_not_of(' ');
  const bool root = last != std::string::npos && directory[last] == '/';
  return directory + (root ? "" : "/") + name;
}

HelpState& State() {
  static HelpState state;
  return state;
}

bool HoldsHelpFile(const std::string& directory) {
  return QFileInfo(QString::fromStdString(HelpFileIn(directory))).isFile();
}

}  // namespace

HelpWindow::HelpWindow(QWidget* owner, const QString& helpFile) : QWidget(owner, Qt::Window), helpFile_(helpFile) {
  setObjectName(QStringLiteral("HelpWindow"));
  setWindowTitle(tr("Dialtally Help"));
  setAttribute(Qt::WA_DeleteOnClose);
  contents_ = new QPushButton(tr("&Contents"), this);
  back_ = new QPushButton(tr("&Back"), this);
  // Nothing to go back to yet; backwardAvailable switches the button from here on.
  back_->setEnabled(false);
  browser_ = new QTextBrowser(this);
  browser_->setOpenExternalLinks(true);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(contents_);
  buttons->addWidget(back_);
  buttons->addStretch();
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(buttons);
  layout->addWidget(browser_);
  connect(contents_, &QPushButton::clicked, this, [this] { ShowTopic(kHelpIndexContext); });
  connect(back_, &QPushButton::clicked, browser_, &QTextBrowser::backward);
  connect(browser_, &QTextBrowser::backwardAvailable, back_, &QPushButton::setEnabled);
  resize(560, 520);
}

void HelpWindow::ShowTopic(std::int32_t context) {
  if (!QFileInfo(helpFile_).isFile()) {
    browser_->setPlainText(tr("The help file %1 could not be found.").arg(helpFile_));
  } else {
    // The context number in decimal is the anchor, so 10 opens the file at #10. The type is named
    // because the suffix .HLP does not say HTML.
    QUrl url = QUrl::fromLocalFile(helpFile_);
    url.setFragment(QString::number(context));
    browser_->setSource(url, QTextDocument::HtmlResource);
  }
  show();
  raise();
  activateWindow();
}

std::string HelpFileIn(const std::string& directory) { return InDirectory(directory, kHelpFileName); }

// For "de_AT" this tries de_AT/TALLEX.HLP, then de/TALLEX.HLP, then the file in the directory
// itself. An empty language fails the name check twice and goes straight to the last.
std::string HelpFileFor(const std::string& directory, const QString& language) {
  // A regional catalogue ("de_AT") need not bring a help of its own: the language's serves.
  for (const QString& name : {language, language.section(u'_', 0, 0)}) {
    if (!IsLanguageName(name)) continue;
    std::string translated = InDirectory(directory, name.toStdString() + "/" + kHelpFileName);
    if (QFileInfo(QString::fromStdString(translated)).isFile()) return translated;
  }
  return HelpFileIn(directory);
}

std::string HelpDirectory(const std::string& programDirectory) {
  const QDir program(QString::fromStdString(programDirectory));
  // From /usr/bin the second candidate cleans up to /usr/share/dialtally.
  std::vector<std::string> candidates = {
      programDirectory, QDir::cleanPath(program.filePath(QStringLiteral("../share/dialtally"))).toStdString()};
#ifdef DIALTALLY_SOURCE_RESOURCES
  candidates.push_back(DIALTALLY_SOURCE_RESOURCES);
#endif
  for (const std::string& directory : candidates)
    if (HoldsHelpFile(directory)) return directory;
  return programDirectory;
}

void InitHelp(QWidget* owner) { InitHelp(owner, QCoreApplication::applicationDirPath().toStdString()); }

void InitHelp(QWidget* owner, const std::string& programDirectory) {
  State().owner = owner;
  State().path = HelpFileFor(HelpDirectory(programDirectory), TranslationLanguage());
}

void ShowHelpContext(std::int32_t context) {
  HelpState& state = State();
  // The path is copied into the window here, so a later InitHelp does not change a window already
  // open. Before InitHelp the path is empty, and the window reports the file as not found.
  if (!state.window) state.window = new HelpWindow(state.owner, QString::fromStdString(state.path));
  state.window->ShowTopic(context);
}

void QuitHelp() {
  if (State().window) State().window->close();
}

std::string HelpFilePath() { return State().path; }

HelpWindow* OpenHelpWindow() { return State().window; }
