#pragma once
// Message boxes titled "Dialtally": the window shows them, tests answer them.
#include <string>

enum class MessageIcon { Information, Exclamation, Question };
enum class MessageButtons { Ok, OkCancel, YesNoCancel };
enum class MessageAnswer { Ok, Cancel, Yes, No };

class MessageBoxes {
 public:
  virtual ~MessageBoxes() = default;
  // Shows the text and waits for the user; gives the button pressed. A box closed
  // without a button counts as Cancel when there is one, else as OK.
  virtual MessageAnswer Show(const std::string& text, MessageIcon icon, MessageButtons buttons,
                             MessageAnswer defaultButton) = 0;
};
