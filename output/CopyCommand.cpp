/*
 * Clears the clipboard in either case; an empty string is still set, a missing one is not.
 */
#include "output/CopyCommand.h"

void CopyToClipboard(const std::optional<std::string>& text, Clipboard& clipboard) {
  clipboard.Clear();
  if (text) clipboard.SetText(*text);
}
