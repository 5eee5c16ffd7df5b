#include "costs/CurrencySymbol.h"

namespace {

// The regional setting was read into room for 64 characters with its terminator.
constexpr std::size_t kMaxSymbolBytes = 63;

bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

}  // namespace

std::string GetCurrencySymbol(const RegionalFormats& formats) {
  std::string symbol = formats.CurrencySymbol();
  if (symbol.size() > kMaxSymbolBytes) {
    std::size_t cut = kMaxSymbolBytes;
    while (cut > 0 && IsContinuationByte(symbol[cut])) --cut;
    symbol.resize(cut);
  }
  return symbol;
}
