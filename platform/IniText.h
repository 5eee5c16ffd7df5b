#pragma once
// The escaping of keys and values in the settings INI file, byte for byte as the
// program has always written it (the INI format of Qt's QSettings), so that files
// of every earlier version read the same and are rewritten the same.
#include <string>
#include <string_view>
#include <vector>

// A key as written: "/" becomes "\", letters, digits, "_", "-" and "." stay, any
// other character is %XX or %UXXXX.
std::string EscapeIniKey(std::string_view key);
// The reverse; a "%" without a readable code stays as it is.
std::string UnescapeIniKey(std::string_view text);

// A text value as written: control characters, quotes and backslashes escaped, and
// the whole in quotes when it holds ";", "," or "=" or starts or ends with a space.
std::string EscapeIniText(std::string_view text);
// A list of values, ", " between them.
std::string EscapeIniList(const std::vector<std::string>& items);

// What follows "=" on a line: one text, or a list when an unquoted comma divides it.
struct IniValueText {
  bool isList = false;
  std::string text;                // when not a list
  std::vector<std::string> items;  // when a list
};
IniValueText UnescapeIniValue(std::string_view text);

// Appends one UTF-16 code unit as UTF-8 (a lone surrogate becomes U+FFFD).
void AppendUtf16Unit(std::string& out, unsigned unit);
// The UTF-16 code units of UTF-8 text; a byte that starts no character is U+FFFD.
std::vector<char16_t> Utf16Units(std::string_view text);
