#pragma once
#include <deque>
#include <functional>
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
  // Runs as each box comes up, before it is answered.
  std::function<void(const std::string& text)> onShow;

  MessageAnswer Show(const std::string& text, MessageIcon icon, MessageButtons buttons, MessageAnswer) override {
    shown.push_back({text, icon, buttons});
    if (onShow) onShow(text);
    if (answers.empty()) return MessageAnswer::Ok;
    const MessageAnswer a = answers.front();
    answers.pop_front();
    return a;
  }
};
