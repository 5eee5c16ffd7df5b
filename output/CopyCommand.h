#pragma once
// The Copy command: the text of the page in front onto the clipboard.
#include <optional>
#include <string>

#include "platform/Clipboard.h"

// Empties the clipboard, then puts text on it; nothing leaves it empty.
void CopyToClipboard(const std::optional<std::string>& text, Clipboard& clipboard);
