// The programs without Qt (the recorder, the report) find the settings file where the
// window's QSettings keeps it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QSettings>
#include <cstdlib>
#include <optional>

#include "platform/linux/SettingsPath.h"

namespace {

class Environment {
 public:
  Environment(const char* name, std::optional<std::string> value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value) ::setenv(name, value->c_str(), 1);
    else ::unsetenv(name);
  }
  ~Environment() {
    if (old_) ::setenv(name_, old_->c_str(), 1);
    else ::unsetenv(name_);
  }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

TEST(SettingsPath, IsWhereQSettingsKeepsIt) {
  EXPECT_EQ(DefaultSettingsPath(),
            QSettings(QSettings::IniFormat, QSettings::UserScope, "Tallexer", "Tallexer").fileName().toStdString());
}

struct PathCase {
  std::optional<std::string> xdg, home;
  std::string expected;  // "@" stands for the working folder
};

TEST(SettingsPath, FollowsTheEnvironmentAsQtDoes) {
  // What Qt 6 gives for each (QSettings reads the environment once per process, so the
  // table is its answers, taken one process at a time).
  const PathCase cases[] = {
      {"/tmp/cfg", "/home/ann", "/tmp/cfg/Tallexer/Tallexer.ini"},
      {"/tmp/cfg/", "/home/ann", "/tmp/cfg/Tallexer/Tallexer.ini"},
      {"", "/home/ann", "/home/ann/.config/Tallexer/Tallexer.ini"},
      {std::nullopt, "/home/ann/", "/home/ann/.config/Tallexer/Tallexer.ini"},
      {std::nullopt, "/home//ann/./x/..", "/home/ann/.config/Tallexer/Tallexer.ini"},
      {std::nullopt, "", "/.config/Tallexer/Tallexer.ini"},
      {"rel", "/home/ann", "@/rel/Tallexer/Tallexer.ini"},
  };
  char folder[4096];
  ASSERT_NE(::getcwd(folder, sizeof folder), nullptr);
  for (const PathCase& c : cases) {
    Environment xdg("XDG_CONFIG_HOME", c.xdg);
    Environment home("HOME", c.home);
    std::string expected = c.expected;
    if (expected.front() == '@') expected = std::string(folder) + expected.substr(1);
    EXPECT_EQ(DefaultSettingsPath(), expected) << c.xdg.value_or("(unset)") << " " << c.home.value_or("(unset)");
  }
}

}  // namespace
