/*
 * Converts keys and values between UTF-8 text and their escaped INI form. Both directions rest on
 * NextCodePoint and AppendCodePoint, which decode and encode UTF-8 and put U+FFFD in place of
 * malformed bytes. Keys are escaped by UTF-16 unit, with hex codes of fixed width. Values use
 * backslash escapes of varying length, so the writer must guard the character after one, and the
 * reader must track which trailing spaces are padding. No state is kept between calls.
 */
#include "platform/IniText.h"

namespace {

const char kHexDigits[] = "0123456789ABCDEF";

bool IsHex(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

int OctValue(char c) { return c >= '0' && c <= '7' ? c - '0' : -1; }

// Digits are put in front, lowest first. The do loop gives "0" for zero, where a while loop would
// give nothing.
std::string LowerHex(unsigned value) {
  std::string digits;
  do {
    digits.insert(digits.begin(), "0123456789abcdef"[value % 16]);
    value /= 16;
  } while (value != 0);
  return digits;
}

// Expects a valid code point; callers replace surrogates first. For U+00E9 the two bytes are C0|3
// = C3 and 80|29 = A9.
void AppendCodePoint(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// The code point at text[i], advancing i; U+FFFD for a byte that starts none.
char32_t NextCodePoint(std::string_view text, std::size_t& i) {
  // The caller must make sure that i is inside the text. On malformed input only one byte is
  // consumed, so the bytes after it get their own chance: E2 41 gives U+FFFD and then "A".
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
  const unsigned char lead = byte(i);
  int extra = 0;
  char32_t c = 0;
  // The smallest value that needs this many bytes. It rejects overlong forms such as C0 80, which
  // would otherwise decode to NUL.
  char32_t least = 0;
  if (lead < 0x80) {
    ++i;
    return lead;
  } else if ((lead & 0xE0) == 0xC0) {
    extra = 1, c = lead & 0x1F, least = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    extra = 2, c = lead & 0x0F, least = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    extra = 3, c = lead & 0x07, least = 0x10000;
  } else {
    ++i;
    return 0xFFFD;
  }
  // The sequence would run past the end of the text.
  if (i + static_cast<std::size_t>(extra) >= text.size()) {
    ++i;
    return 0xFFFD;
  }
  for (int k = 1; k <= extra; ++k) {
    if ((byte(i + k) & 0xC0) != 0x80) {
      ++i;
      return 0xFFFD;
    }
    c = (c << 6) | (byte(i + k) & 0x3F);
  }
  if (c < least || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
    ++i;
    return 0xFFFD;
  }
  i += static_cast<std::size_t>(extra) + 1;
  return c;
}

bool IsKeyCharacter(char16_t c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' || c == '.';
}

// Moves the text's trailing spaces and tabs past limit away.
void ChopTrailingSpaces(std::string& text, std::size_t limit) {
  while (text.size() > limit && (text.back() == ' ' || text.back() == '\t')) text.pop_back();
}

}  // namespace

void AppendUtf16Unit(std::string& out, unsigned unit) {
  unit &= 0xFFFF;
  AppendCodePoint(out, unit >= 0xD800 && unit <= 0xDFFF ? 0xFFFD : unit);
}

std::vector<char16_t> Utf16Units(std::string_view text) {
  std::vector<char16_t> units;
  for (std::size_t i = 0; i < text.size();) {
    const char32_t c = NextCodePoint(text, i);
    if (c >= 0x10000) {
      // A character above U+FFFF becomes a surrogate pair: U+1F600 leaves F600, whose upper bits
      // give D83D and whose low ten bits give DE00.
      units.push_back(static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10)));
      units.push_back(static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF)));
    } else {
      units.push_back(static_cast<char16_t>(c));
    }
  }
  return units;
}

// For example "a b/é" becomes a%20b\%E9 and "€" becomes %U20AC. "%" and "\" are themselves written
// as %25 and %5C, so they cannot be mistaken for escapes.
std::string EscapeIniKey(std::string_view key) {
  std::string out;
  for (char16_t c : Utf16Units(key)) {
    if (c == '/') {
      out += '\\';
    } else if (IsKeyCharacter(c)) {
      out += static_cast<char>(c);
    } else if (c <= 0xFF) {
      out += '%';
      out += kHexDigits[c / 16];
      out += kHexDigits[c % 16];
    } else {
      out += "%U";
      for (int shift = 12; shift >= 0; shift -= 4) out += kHexDigits[(c >> shift) & 0xF];
    }
  }
  return out;
}

std::string UnescapeIniKey(std::string_view text) {
  std::string out;
  std::size_t i = 0;
  while (i < text.size()) {
    const char c = text[i];
    if (c == '\\') {
      out += '/';
      ++i;
      continue;
    }
    // A "%" at the very end has no code after it and is copied like any other character.
    if (c != '%' || i + 1 == text.size()) {
      const std::size_t start = i;
      const char32_t point = NextCodePoint(text, i);
      if (point == 0xFFFD && text.substr(start, 3) != "\xEF\xBF\xBD") AppendCodePoint(out, 0xFFFD);
      else out.append(text.substr(start, i - start));
      continue;
    }
    std::size_t first = i + 1;
    std::size_t digits = 2;
    // Only a capital "U" announces four digits; otherwise two are expected.
    if (text[first] == 'U') ++first, digits = 4;
    unsigned value = 0;
    bool ok = first + digits <= text.size();
    for (std::size_t k = 0; ok && k < digits; ++k) {
      ok = IsHex(text[first + k]);
      if (ok) value = value * 16 + static_cast<unsigned>(HexValue(text[first + k]));
    }
    // Only the "%" is consumed, so what follows is read again as ordinary text: "%zz" stays "%zz".
    if (!ok) {
      out += '%';
      ++i;
      continue;
    }
    AppendUtf16Unit(out, value);
    i = first + digits;
  }
  return out;
}

std::string EscapeIniText(std::string_view text) {
  // Values that name a stored binary type keep their bytes as \x escapes.
  const bool binary =
      text.starts_with("@ByteArray(") || text.starts_with("@Variant(") || text.starts_with("@DateTime(");
  std::string out;
  bool needsQuotes = false;
  bool escapeNextIfHex = false;
  for (std::size_t i = 0; i < text.size();) {
    const auto byte = static_cast<unsigned char>(text[i]);
    // These characters are written unescaped, and only the quotes keep the reader from taking them
    // as a comment or a list divider.
    if (byte == ';' || byte == ',' || byte == '=') needsQuotes = true;
    // The character after a \x or \0 escape would read as one more digit of it.
    if (escapeNextIfHex && IsHex(static_cast<char>(byte))) {
      // The flag stays set here because this escape is open-ended too: byte 01 followed by "ab" is
      // written \x1\x61\x62.
      out += "\\x" + LowerHex(byte);
      ++i;
      continue;
    }
    escapeNextIfHex = false;
    switch (byte) {
      case '\0':
        out += "\\0";
        escapeNextIfHex = true;
        break;
      case '\a': out += "\\a"; break;
      case '\b': out += "\\b"; break;
      case '\f': out += "\\f"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      case '\v': out += "\\v"; break;
      case '"':
      case '\\':
        out += '\\';
        out += static_cast<char>(byte);
        break;
      default:
        if (byte <= 0x1F || (byte >= 0x7F && binary)) {
          out += "\\x" + LowerHex(byte);
          escapeNextIfHex = true;
        } else if (byte >= 0x80) {
          const std::size_t start = i;
          const char32_t point = NextCodePoint(text, i);
          if (point == 0xFFFD && text.substr(start, 3) != "\xEF\xBF\xBD") AppendCodePoint(out, 0xFFFD);
          else out.append(text.substr(start, i - start));
          // NextCodePoint has already moved i past the character, so the increment below must be
          // skipped.
          continue;
        } else {
          out += static_cast<char>(byte);
        }
    }
    ++i;
  }
  // The reader drops unquoted spaces at both ends. Tabs need no such care, being written as \t.
  if (needsQuotes || (!out.empty() && (out.front() == ' ' || out.back() == ' '))) out = '"' + out + '"';
  return out;
}

// A comma inside an item puts that item in quotes, so the unquoted commas are the dividers. A list
// of one item is written just like a single text.
std::string EscapeIniList(const std::vector<std::string>& items) {
  if (items.empty()) return "@Invalid()";
  std::string out;
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (i != 0) out += ", ";
    out += EscapeIniText(items[i]);
  }
  return out;
}

// Scans once, building the current item in result.text and moving it to items at each unquoted
// comma: 1, "x,y" gives the items "1" and "x,y".
IniValueText UnescapeIniValue(std::string_view text) {
  static const char kEscapes[][2] = {{'a', '\a'}, {'b', '\b'}, {'f', '\f'}, {'n', '\n'},  {'r', '\r'}, {'t', '\t'},
                                     {'v', '\v'}, {'"', '"'},  {'?', '?'},  {'\'', '\''}, {'\\', '\\'}};
  IniValueText result;
  std::string& current = result.text;
  bool inQuotes = false;
  bool quoted = false;
  bool endsInEscape = false;  // such a text keeps its trailing spaces
  std::size_t i = 0;
  const auto skipSpaces = [&] {
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  };
  skipSpaces();
  // Characters before this length came from escapes or quotes or precede them, and must survive
  // trimming. In a\t  , b the first item keeps its tab, since the limit is 2, and loses the two
  // spaces after it.
  std::size_t chopLimit = 0;
  while (i < text.size()) {
    const char c = text[i];
    if (c == '\\') {
      ++i;
      // A lone backslash at the end adds nothing itself.
      if (i >= text.size()) {
        endsInEscape = true;
        break;
      }
      const char e = text[i++];
      bool known = false;
      for (const auto& pair : kEscapes)
        if (e == pair[0]) {
          current += pair[1];
          known = true;
        }
      if (known) {
        chopLimit = current.size();
        continue;
      }
      if (e == 'x' || OctValue(e) >= 0) {
        const bool hex = e == 'x';
        // A \x without digits is dropped, and reading goes on with the next character.
        if (hex && (i >= text.size() || !IsHex(text[i]))) {
          if (i >= text.size()) {
            endsInEscape = true;
            break;
          }
          chopLimit = current.size();
          continue;
        }
        unsigned value = hex ? 0 : static_cast<unsigned>(OctValue(e));
        // Takes as many digits as follow and keeps the low 16 bits: \x12345 gives 2345. Octal \101
        // gives 1*64 + 0*8 + 1 = 65, "A".
        while (i < text.size() && (hex ? IsHex(text[i]) : OctValue(text[i]) >= 0)) {
          value =
              (value * (hex ? 16 : 8) + static_cast<unsigned>(hex ? HexValue(text[i]) : OctValue(text[i]))) & 0xFFFF;
          ++i;
        }
        AppendUtf16Unit(current, value);
        chopLimit = current.size();
        continue;
      }
      // A backslash before a line break joins the two lines, with a two-character break taken
      // whole. Any other unknown escape is dropped together with its character.
      if ((e == '\n' || e == '\r') && i < text.size() && (text[i] == '\n' || text[i] == '\r') && text[i] != e) ++i;
      chopLimit = current.size();
      continue;
    }
    if (c == '"') {
      ++i;
      quoted = true;
      inQuotes = !inQuotes;
      // Spaces between a closing quote and the next comma are padding. They must be skipped here,
      // because a quoted item is not trimmed later.
      if (!inQuotes) skipSpaces();
      chopLimit = current.size();
      continue;
    }
    if (c == ',' && !inQuotes) {
      if (!quoted) ChopTrailingSpaces(current, chopLimit);
      result.isList = true;
      result.items.push_back(current);
      current.clear();
      quoted = false;
      ++i;
      skipSpaces();
      chopLimit = 0;
      continue;
    }
    // Starting at i + 1 takes the character at i whatever it is, so a comma inside quotes becomes
    // text and the loop moves on.
    std::size_t j = i + 1;
    while (j < text.size() && text[j] != '\\' && text[j] != '"' && text[j] != ',') ++j;
    const std::string_view run = text.substr(i, j - i);
    for (std::size_t k = 0; k < run.size();) {
      const std::size_t start = k;
      const char32_t point = NextCodePoint(run, k);
      if (point == 0xFFFD && run.substr(start, 3) != "\xEF\xBF\xBD") AppendCodePoint(current, 0xFFFD);
      else current.append(run.substr(start, k - start));
    }
    i = j;
  }
  if (!quoted && !endsInEscape) ChopTrailingSpaces(current, chopLimit);
  // No comma follows the last item, so it is added here. A value ending in a comma therefore gives
  // an empty last item.
  if (result.isList) {
    result.items.push_back(current);
    current.clear();
  }
  return result;
}
