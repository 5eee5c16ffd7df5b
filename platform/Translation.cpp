/*
 * Sends each text through one process-wide function pointer, null until a catalogue is installed,
 * and fills numbered placeholders in a single pass.
 */
#include "platform/Translation.h"

#include <atomic>

namespace {

std::atomic<TranslateFunction> installed{nullptr};

}  // namespace

std::string Tr(const char* context, const char* text) {
  // Pairs with the release store in InstallTranslation, so a thread that sees the pointer also
  // sees whatever was set up before it was installed.
  const TranslateFunction translate = installed.load(std::memory_order_acquire);
  return translate ? translate(context, text) : std::string(text);
}

void InstallTranslation(TranslateFunction translate) { installed.store(translate, std::memory_order_release); }

std::string Fill(std::string_view text, std::initializer_list<std::string_view> arguments) {
  std::string filled;
  filled.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    // Just one digit counts: "%12" gives the first argument followed by "2".
    if (c == '%' && i + 1 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '9') {
      const auto n = static_cast<std::size_t>(text[i + 1] - '1');
      if (n < arguments.size()) {
        // The argument goes in unscanned, so a "%2" inside it stays as text.
        filled += arguments.begin()[n];
        ++i;
        continue;
      }
    }
    filled += c;
  }
  return filled;
}
