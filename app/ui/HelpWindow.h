#pragma once
// The program's help engine: a window that shows the help file TALLEX.HLP (our
// own HTML, one anchor per context number) at a topic, and closes on request.
// A translation of the file lies in the folder of its language beside it (de/TALLEX.HLP).
#include <QCoreApplication>
#include <QPushButton>
#include <QString>
#include <QTextBrowser>
#include <QWidget>
#include <cstdint>
#include <string>
#include <vector>

inline constexpr std::int32_t kHelpIndexContext = 10;

class HelpWindow final : public QWidget {
  Q_DECLARE_TR_FUNCTIONS(HelpWindow)

 public:
  HelpWindow(QWidget* owner, const QString& helpFile);
  // Opens the file at the topic; a missing file is reported in the window itself.
  void ShowTopic(std::int32_t context);
  QTextBrowser* Browser() const { return browser_; }

 private:
  QString helpFile_;
  QTextBrowser* browser_;
  QPushButton* contents_;
  QPushButton* back_;
};

// The help file of a program directory; no separator is doubled at a root.
std::string HelpFileIn(const std::string& directory);

// The directory that holds the help file: the program's own, then share/dialtally
// beside the program's bin, then the resources of the source tree it was built
// from. When none holds it, the program's own directory.
std::string HelpDirectory(const std::string& programDirectory);

// The help file of a help directory in a language ("de", "de_AT"; empty for English):
// the language's own translation, else that of its base language, else the English file.
std::string HelpFileFor(const std::string& directory, const QString& language);

// Keeps the main window and sets the help file path from the program directory
// (the directory of the running program when none is given), in the language of the
// installed catalogue.
void InitHelp(QWidget* owner);
void InitHelp(QWidget* owner, const std::string& programDirectory);
// Opens the help file at a topic, in the one help window.
void ShowHelpContext(std::int32_t context);
// Closes the help window if it is open.
void QuitHelp();

// The path InitHelp set; empty before.
std::string HelpFilePath();
// The help window while it is open, else null.
HelpWindow* OpenHelpWindow();
