#pragma once
#include "platform/Clipboard.h"

// The application's clipboard (QGuiApplication::clipboard), plain text.
class QtClipboard final : public Clipboard {
 public:
  void Clear() override;
  void SetText(const std::string& text) override;
};
