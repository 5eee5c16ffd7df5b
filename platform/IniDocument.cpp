/*
 * Turns INI text into a map from "section/key" to value and back. Parse cuts the bytes into
 * logical lines with NextLine, gathers them by section and hands each section to ParseSection,
 * which unescapes keys and values and fills entries_. Values are held in their written form before
 * escaping, so Find decodes them with AsText, Set encodes them with Stored, and Serialize has only
 * to group, sort and escape. Keys of [General] are held without a prefix.
 */
#include "platform/IniDocument.h"

#include <algorithm>
#include <cctype>

#include "platform/IniText.h"

namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

std::string_view Trim(std::string_view text) {
  const auto blank = [](char c) { return IsSpace(c) || c == '\v' || c == '\f'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return text;
}

// The casts to unsigned char are needed because tolower is undefined for negative values, which
// bytes above 0x7F can be.
bool EqualsNoCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

// One logical line from pos: its start, its length and where its first unquoted
// "=" is (npos for none). Comment lines are passed over; a backslash or quotes
// carry a line over its line break. False at the end of the text.
bool NextLine(std::string_view data, std::size_t& pos, std::size_t& start, std::size_t& length, std::size_t& equals) {
  equals = std::string_view::npos;
  start = pos;
  while (start < data.size() && IsSpace(data[start])) ++start;
  bool inQuotes = false;
  std::size_t i = start;
  while (i < data.size()) {
    const char c = data[i++];
    if (c == '=') {
      // This is a position in data, not in the line. Later "=" characters belong to the value.
      if (!inQuotes && equals == std::string_view::npos) equals = i - 1;
    } else if (c == '\n' || c == '\r') {
      if (i == start + 1) {
        ++start;
      } else if (!inQuotes) {
        // The line break is left unread; the next call skips it as leading space.
        --i;
        break;
      }
    } else if (c == '\\') {
      // The character after a backslash is passed over unexamined, so \" does not switch inQuotes.
      // A two-character line break counts as one.
      if (i < data.size()) {
        const char next = data[i++];
        if (i < data.size() && ((next == '\n' && data[i] == '\r') || (next == '\r' && data[i] == '\n'))) ++i;
      }
    } else if (c == '"') {
      inQuotes = !inQuotes;
    } else if (c == ';') {
      if (i == start + 1) {
        while (i < data.size() && data[i] != '\n' && data[i] != '\r') ++i;
        while (i < data.size() && IsSpace(data[i])) ++i;
        start = i;
      } else if (!inQuotes) {
        // Stopping on the ";" lets the next call meet it first and skip it as a comment: a=1 ;note
        // gives the line "a=1 ".
        --i;
        break;
      }
    }
  }
  pos = i;
  length = i - start;
  return length > 0;
}

// A text as it is written out: one holding a NUL in @String(), one starting
// with "@" marked by a second one.
std::string Stored(const std::string& text) {
  if (text.find('\0') != std::string::npos) return "@String(" + text + ")";
  return text.starts_with('@') ? "@" + text : text;
}

// The value a stored text has once read and written back: only the stored types
// keep their own form.
std::string Canonical(const std::string& stored) {
  if (stored.empty() || stored.front() != '@') return Stored(stored);
  if (stored.back() == ')') {
    // 8 is the length of "@String(" and 9 also counts the ")": @String(abc) has 12 characters, so
    // 3 are taken and "abc" is kept as plain text unless it needs marking again.
    if (stored.starts_with("@String(")) return Stored(stored.substr(8, stored.size() - 9));
    for (const char* kind : {"@ByteArray(", "@Variant(", "@DateTime(", "@Rect(", "@Size(", "@Point("})
      if (stored.starts_with(kind)) return stored;
    if (stored == "@Invalid()") return stored;
  }
  // An unknown form such as "@foo" is taken as text and becomes "@@foo". "@@foo" loses one "@"
  // here and gets it back in Stored, so a second pass changes nothing.
  return Stored(stored.starts_with("@@") ? stored.substr(1) : stored);
}

// A canonical value as the program reads it; nothing for one that holds no text.
std::optional<std::string> AsText(const std::string& value) {
  if (value.starts_with("@@")) return value.substr(1);
  if (value.starts_with("@String(")) return value.substr(8, value.size() - 9);
  if (value.starts_with("@ByteArray(")) {
    // The bytes are the text's Latin-1 characters, read back as UTF-8.
    std::string bytes;
    // For example @ByteArray(Ã©) gives the bytes C3 A9, which then decode to "é".
    for (char16_t unit : Utf16Units(std::string_view(value).substr(11, value.size() - 12)))
      bytes += unit <= 0xFF ? static_cast<char>(unit) : '?';
    std::string text;
    for (char16_t unit : Utf16Units(bytes)) AppendUtf16Unit(text, unit);
    return text;
  }
  if (value.starts_with('@')) return std::nullopt;
  return value;
}

std::string Section(const std::string& key) { return key.substr(0, key.find('/')); }

}  // namespace

IniDocument IniDocument::Parse(std::string_view data) {
  // The lines of each section, those of a section given twice joined.
  std::map<std::string, std::string> sections;
  // A UTF-8 byte order mark is skipped, or it would become part of the first key or hide the first
  // header.
  std::size_t pos = data.starts_with("\xEF\xBB\xBF") ? 3 : 0;
  std::string current;
  std::size_t currentStart = pos;
  const auto flush = [&](std::size_t end) {
    std::string& lines = sections[current];
    if (!lines.empty()) lines += '\n';
    lines += data.substr(currentStart, end - currentStart);
  };
  std::size_t start = 0, length = 0, equals = 0;
  while (NextLine(data, pos, start, length, equals)) {
    const std::string_view line = data.substr(start, length);
    if (line.front() == '[') {
      // The text before the header belongs to the previous section, so it must be flushed before
      // current changes.
      flush(start);
      const std::size_t close = line.find(']');
      const std::string_view name = Trim(close == std::string_view::npos ? line.substr(1) : line.substr(1, close - 1));
      // [General] is the section without a prefix, while [%General] is a section really named that
      // and keeps its spelling: "%general" gives "general/".
      if (EqualsNoCase(name, "general")) current.clear();
      else if (EqualsNoCase(name, "%general")) current = std::string(name.substr(1)) + "/";
      else current = UnescapeIniKey(name) + "/";
      currentStart = pos;
    }
  }
  // The last section has no header after it to flush it.
  flush(data.size());

  IniDocument doc;
  // The map yields the empty prefix first. If [General] holds a\b and [a] holds b, both mean
  // "a/b", and the value from [a] stays.
  for (const auto& [prefix, lines] : sections) doc.ParseSection(prefix, lines);
  return doc;
}

void IniDocument::ParseSection(const std::string& prefix, std::string_view lines) {
  std::size_t pos = 0, start = 0, length = 0, equals = 0;
  while (NextLine(lines, pos, start, length, equals)) {
    if (equals == std::string_view::npos) continue;
    // In "a = 1" equals is 2, so keyEnd moves back to 1 and the key is "a". The value is " 1",
    // whose leading space UnescapeIniValue skips.
    std::size_t keyEnd = equals;
    while (keyEnd > start && (lines[keyEnd - 1] == ' ' || lines[keyEnd - 1] == '\t')) --keyEnd;
    const std::string key = prefix + UnescapeIniKey(lines.substr(start, keyEnd - start));
    const IniValueText text = UnescapeIniValue(lines.substr(equals + 1, start + length - equals - 1));
    Entry entry;
    entry.isList = text.isList;
    if (text.isList)
      for (const std::string& item : text.items) entry.items.push_back(Canonical(item));
    else entry.value = Canonical(text.text);
    entries_[key] = entry;  // a key given twice keeps its last value
  }
}

std::string IniDocument::Serialize() const {
  // Sections and keys in the order of their names.
  std::map<std::vector<char16_t>, std::map<std::vector<char16_t>, std::pair<std::string, const Entry*>>> sections;
  std::map<std::vector<char16_t>, std::string> sectionNames;
  // The maps are keyed by UTF-16 units because their order differs from byte order: a character
  // above U+FFFF starts with a unit from D800 and so sorts before U+E000. The Entry pointers refer
  // into entries_, which must not change while they are in use.
  for (const auto& [key, entry] : entries_) {
    // Only the first slash divides: "a/b/c" goes to section "a" as key "b/c", which is written
    // b\c.
    const std::size_t slash = key.find('/');
    const std::string section = slash == std::string::npos ? std::string() : key.substr(0, slash);
    const std::string name = slash == std::string::npos ? key : key.substr(slash + 1);
    sectionNames[Utf16Units(section)] = section;
    sections[Utf16Units(section)][Utf16Units(name)] = {name, &entry};
  }
  std::string out;
  for (const auto& [order, keys] : sections) {
    const std::string name = EscapeIniKey(sectionNames[order]);
    if (!out.empty()) out += '\n';
    if (name.empty()) {
      out += "[General]";
    } else if (EqualsNoCase(name, "general")) {
      // Without the "%" a section really named general, in whatever case, would be read back as
      // the one without a prefix.
      out += "[%General]";
    } else {
      out += '[';
      out += name;
      out += ']';
    }
    out += '\n';
    for (const auto& [unused, key] : keys) {
      out += EscapeIniKey(key.first);
      out += '=';
      out += key.second->isList ? EscapeIniList(key.second->items) : EscapeIniText(key.second->value);
      out += '\n';
    }
  }
  return out;
}

std::optional<std::string> IniDocument::Find(const std::string& section, const std::string& key) const {
  const auto it = entries_.find(section + "/" + key);
  if (it == entries_.end()) return std::nullopt;
  const Entry& entry = it->second;
  if (!entry.isList) return AsText(entry.value);
  std::string joined;
  for (std::size_t i = 0; i < entry.items.size(); ++i) {
    // An item with a single leading "@", even @String() or @ByteArray(), makes the whole list
    // count as no text. For the items that pass, AsText has a value, so the dereference below
    // holds.
    if (entry.items[i].starts_with('@') && !entry.items[i].starts_with("@@")) return std::nullopt;
    if (i != 0) joined += ',';
    joined += *AsText(entry.items[i]);
  }
  return joined;
}

// Replaces whatever the key held, a list included. Stored marks the text so that Find returns it
// unchanged: "@x" is held as "@@x".
void IniDocument::Set(const std::string& section, const std::string& key, const std::string& text) {
  Entry& entry = entries_[section + "/" + key];
  entry.isList = false;
  entry.items.clear();
  entry.value = Stored(text);
}

void IniDocument::RemoveSection(const std::string& section) {
  for (auto it = entries_.begin(); it != entries_.end();) {
    // The whole first part must match, so removing "a" leaves "ab/x". A key without a slash that
    // equals the name goes too.
    if (it->first == section || Section(it->first) == section) it = entries_.erase(it);
    else ++it;
  }
}
