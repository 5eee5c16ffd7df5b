#pragma once
#include <deque>
#include <string>
#include <vector>

#include "platform/MessageBoxes.h"

// Answers message boxes from a script and remembers what was shown.
class ScriptedBoxes final : public MessageBoxes {
 public:
  struct Shown {
    std::string text;
    MessageIcon icon;
    MessageButtons buttons;
  };
  std::deque<MessageAnswer> answers;
  std::vector<Shown> shown;

  MessageAnswer Show(const std::string& text, MessageIcon icon, MessageButtons buttons, MessageAnswer) override {
    shown.push_back({text, icon, buttons});
    if (answers.empty()) return MessageAnswer::Ok;
    const MessageAnswer a = answers.front();
    answers.pop_front();
    return a;
  }
};
