/*
 * Splits registry text into lines that hold both their raw spelling and, where one can be parsed,
 * a decoded value. Lookups use the decoded values while Serialize joins the raw text, so a line
 * that cannot be parsed still survives a rewrite. Any change must therefore update both forms
 * together, as Set does. Lines before the first key header form a preamble, later ones belong to
 * the header above them, and one key may own several sections.
 */
#include "platform/linux/RegDocument.h"

#include <cstdio>

namespace {

constexpr std::string_view kRoot = "HKEY_LOCAL_MACHINE";

// Folds ASCII letters only, whatever the C locale; other bytes must match exactly.
char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

std::string_view TrimSlashes(std::string_view s) {
  while (!s.empty() && s.front() == '\\') s.remove_prefix(1);
  while (!s.empty() && s.back() == '\\') s.remove_suffix(1);
  return s;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  c = Lower(c);
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// A quoted text at the start of s with \\ and \" escapes; the rest of s after it.
std::optional<std::string> ParseQuoted(std::string_view& s) {
  // s advances only on success; without an opening or a closing quote it is left as it was.
  if (s.empty() || s.front() != '"') return std::nullopt;
  std::string out;
  std::size_t i = 1;
  for (; i < s.size(); ++i) {
    if (s[i] == '\\' && i + 1 < s.size() && (s[i + 1] == '\\' || s[i + 1] == '"')) {
      out += s[++i];  // a backslash before any other character is hand-typed and kept
    } else if (s[i] == '"') {
      s.remove_prefix(i + 1);
      return out;
    } else {
      out += s[i];
    }
  }
  return std::nullopt;
}

// Escapes just the two characters that ParseQuoted unescapes, so C:\Logs is written "C:\\Logs" and
// reads back unchanged.
std::string Quote(std::string_view s) {
  std::string out = "\"";
  for (char c : s) {
    if (c == '\\' || c == '"') out += '\\';
    out += c;
  }
  return out + '"';
}

// Each item has one or two digits: "0d, a" gives the bytes 13 and 10. Empty input gives no bytes
// and a comma at the very end is accepted, but an empty item before a comma rejects the whole
// list.
std::optional<std::string> ParseHexBytes(std::string_view s) {
  std::string out;
  s = Trim(s);
  while (!s.empty()) {
    const std::size_t comma = s.find(',');
    std::string_view item = Trim(s.substr(0, comma));
    if (item.empty() || item.size() > 2) return std::nullopt;
    int value = 0;
    for (char c : item) {
      const int d = HexDigit(c);
      if (d < 0) return std::nullopt;
      value = value * 16 + d;
    }
    out += static_cast<char>(value);
    if (comma == std::string_view::npos) break;
    s.remove_prefix(comma + 1);
  }
  return out;
}

// Tells whether data can stand between quotes on one line. It must end in a NUL, and a control
// character before that, an inner NUL or line break included, rules it out. Bytes from 0x80 up are
// allowed.
bool IsPlainText(std::string_view data) {
  if (data.empty() || data.back() != '\0') return false;
  for (std::size_t i = 0; i + 1 < data.size(); ++i) {
    const auto c = static_cast<unsigned char>(data[i]);
    if (c < 0x20 || c == 0x7f) return false;
  }
  return true;
}

}  // namespace

bool EqualsNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (Lower(a[i]) != Lower(b[i])) return false;
  return true;
}

std::optional<RegValue> RegDocument::ParseValueLine(std::string_view line) {
  line = Trim(line);
  RegValue value;
  if (!line.empty() && line.front() == '@') {
    line.remove_prefix(1);
  } else {
    auto name = ParseQuoted(line);
    if (!name) return std::nullopt;
    value.name = *name;
  }
  line = Trim(line);
  if (line.empty() || line.front() != '=') return std::nullopt;
  line = Trim(line.substr(1));
  if (!line.empty() && line.front() == '"') {
    auto text = ParseQuoted(line);
    // ParseQuoted has moved line past the closing quote, so anything but blanks left there means
    // this is no value line.
    if (!text || !Trim(line).empty()) return std::nullopt;
    value.type = 1;
    // The quoted form leaves out the terminating NUL that the raw data must have; FormatValueLine
    // takes it off again.
    value.data = *text + '\0';
    return value;
  }
  if (line.starts_with("dword:")) {
    std::string_view digits = Trim(line.substr(6));
    // Eight hex digits fill 32 bits exactly, so the sum below cannot overflow.
    if (digits.empty() || digits.size() > 8) return std::nullopt;
    std::uint32_t number = 0;
    for (char c : digits) {
      const int d = HexDigit(c);
      if (d < 0) return std::nullopt;
      number = number * 16 + static_cast<std::uint32_t>(d);
    }
    value.type = 4;
    value.data.assign(4, '\0');
    // Lowest byte first: dword:0000001f is stored as 1f 00 00 00.
    for (int i = 0; i < 4; ++i) value.data[static_cast<std::size_t>(i)] = static_cast<char>(number >> (8 * i));
    return value;
  }
  if (line.starts_with("hex")) {
    line.remove_prefix(3);
    value.type = 3;
    if (!line.empty() && line.front() == '(') {
      const std::size_t close = line.find(')');
      // close is an index counted from the opening parenthesis, so 1 means "()" and more than 9
      // means over eight digits, too many for the 32-bit type. "(7)" has close 2 and gives type 7.
      if (close == std::string_view::npos || close == 1 || close > 9) return std::nullopt;
      std::uint32_t type = 0;
      for (char c : line.substr(1, close - 1)) {
        const int d = HexDigit(c);
        if (d < 0) return std::nullopt;
        type = type * 16 + static_cast<std::uint32_t>(d);
      }
      value.type = type;
      line.remove_prefix(close + 1);
    }
    if (line.empty() || line.front() != ':') return std::nullopt;
    auto bytes = ParseHexBytes(line.substr(1));
    if (!bytes) return std::nullopt;
    value.data = *bytes;
    return value;
  }
  return std::nullopt;
}

std::string RegDocument::FormatValueLine(const RegValue& value) {
  std::string line = value.name.empty() ? "@=" : Quote(value.name) + "=";
  // A text that fails IsPlainText falls through and is written as hex(1): with its exact bytes.
  if (value.type == 1 && IsPlainText(value.data)) {
    return line + Quote(std::string_view(value.data).substr(0, value.data.size() - 1));
  }
  // Only four bytes make a dword; type 4 data of another length is written as hex(4): so that
  // nothing is lost or padded.
  if (value.type == 4 && value.data.size() == 4) {
    std::uint32_t number = 0;
    for (int i = 3; i >= 0; --i)
      number = number << 8 | static_cast<unsigned char>(value.data[static_cast<std::size_t>(i)]);
    char buf[16];
    std::snprintf(buf, sizeof buf, "dword:%08x", number);
    return line + buf;
  }
  char buf[16];
  if (value.type == 3) line += "hex:";
  else {
    std::snprintf(buf, sizeof buf, "hex(%x):", value.type);
    line += buf;
  }
  for (std::size_t i = 0; i < value.data.size(); ++i) {
    // The cast to unsigned char keeps a byte such as 0x80 at two digits; as a negative char it
    // would print as ffffff80.
    std::snprintf(buf, sizeof buf, i ? ",%02x" : "%02x", static_cast<unsigned char>(value.data[i]));
    line += buf;
  }
  return line;
}

namespace {

// Cuts the next line off text; its line end ("\r\n", "\n", or none at the end) apart.
std::string_view NextLine(std::string_view& text, std::string_view& eol) {
  const std::size_t nl = text.find('\n');
  std::string_view line = text.substr(0, nl);
  text.remove_prefix(nl == std::string_view::npos ? text.size() : nl + 1);
  eol = nl == std::string_view::npos ? "" : "\n";
  // A carriage return belongs to the line end only in front of a newline. On a last line without a
  // newline it stays in the raw text.
  if (!eol.empty() && !line.empty() && line.back() == '\r') {
    line.remove_suffix(1);
    eol = "\r\n";
  }
  return line;
}

// Only lines that start a value may be joined with the lines after them, so a comment ending in a
// backslash stays a single line.
bool StartsValue(std::string_view line) {
  line = Trim(line);
  return !line.empty() && (line.front() == '"' || line.front() == '@');
}

// Regedit wraps long data with a final backslash and indents the rest; a line that
// starts a value, a key or a comment is never such a rest.
bool ContinuesValue(std::string_view line) {
  line = Trim(line);
  return !line.empty() && line.front() != '"' && line.front() != '@' && line.front() != '[' && line.front() != ';';
}

bool EndsWithBackslash(std::string_view line) {
  line = Trim(line);
  return !line.empty() && line.back() == '\\';
}

}  // namespace

RegDocument RegDocument::Parse(std::string_view text) {
  RegDocument doc;
  bool eolKnown = false;
  while (!text.empty()) {
    std::string_view eol;
    std::string_view physical = NextLine(text, eol);
    Line line{std::string(physical), std::string(eol), std::nullopt};
    // joined becomes the one-line form for ParseValueLine, while line.raw collects the wrapped
    // text with its inner line ends for Serialize.
    std::string joined(physical);
    if (StartsValue(physical)) {
      while (EndsWithBackslash(physical) && !text.empty() && ContinuesValue(text.substr(0, text.find('\n')))) {
        line.raw += line.eol;
        // Trimmed in place, without its backslash: copying the whole value again for
        // every wrapped line made a long value take quadratic time.
        const std::string_view kept = Trim(joined);
        // kept points into joined, so its offset is taken before joined changes, and the tail is
        // cut before the front moves. For "  ab\" begin is 2 and kept has 3 characters: resizing
        // to 4 drops the backslash, erasing 2 leaves "ab".
        const auto begin = static_cast<std::size_t>(kept.data() - joined.data());
        joined.resize(begin + kept.size() - 1);
        joined.erase(0, begin);
        physical = NextLine(text, eol);
        line.raw += physical;
        line.eol = eol;
        joined += physical;
      }
    }
    // The first line end found decides; a text without one keeps the default "\r\n".
    if (!eolKnown && !line.eol.empty()) {
      doc.eol_ = line.eol;  // lines we add end like the file's own
      eolKnown = true;
    }

    const std::string_view trimmed = Trim(joined);
    if (trimmed.size() >= 2 && trimmed.front() == '[' && trimmed.back() == ']') {
      Section section;
      section.header = std::move(line);
      std::string_view key = trimmed.substr(1, trimmed.size() - 2);
      const std::size_t slash = key.find('\\');
      // Only the part before the first backslash is compared with the root. Sections of other
      // roots are kept for Serialize, but local stays false and lookups pass them by.
      if (EqualsNoCase(key.substr(0, slash), kRoot)) {
        section.local = true;
        section.keyPath = slash == std::string_view::npos ? "" : std::string(TrimSlashes(key.substr(slash)));
      }
      doc.sections_.push_back(std::move(section));
      continue;
    }
    if (doc.sections_.empty()) {
      doc.preamble_.push_back(std::move(line));
      continue;
    }
    // Blank lines, comments and malformed values get no value here and live on through raw alone.
    line.value = ParseValueLine(joined);
    doc.sections_.back().lines.push_back(std::move(line));
  }
  return doc;
}

std::string RegDocument::Serialize() const {
  std::string out;
  for (const Line& line : preamble_) out += line.raw + line.eol;
  for (const Section& section : sections_) {
    out += section.header.raw + section.header.eol;
    for (const Line& line : section.lines) out += line.raw + line.eol;
  }
  return out;
}

bool RegDocument::IsKey(const Section& s, std::string_view path) {
  return s.local && EqualsNoCase(s.keyPath, TrimSlashes(path));
}

// With a section for Software\Foo\Bar, Software\Foo exists but Software\Fo does not, because a
// backslash must follow the matched part. An empty path exists as soon as there is any local
// section.
bool RegDocument::KeyExists(std::string_view path) const {
  path = TrimSlashes(path);
  for (const Section& s : sections_) {
    if (!s.local) continue;
    // A key listed only through its sub-keys exists too.
    if (EqualsNoCase(s.keyPath, path) ||
        (path.empty() || (s.keyPath.size() > path.size() && s.keyPath[path.size()] == '\\' &&
                          EqualsNoCase(std::string_view(s.keyPath).substr(0, path.size()), path))))
      return true;
  }
  return false;
}

// The pointer leads into this document, so it must not be used after the document is changed or
// destroyed. Null means that the key or the name was not found.
const RegValue* RegDocument::Find(std::string_view path, std::string_view name) const {
  const RegValue* found = nullptr;
  // A key listed twice is one key; the last of repeated names counts, as on import.
  for (const Section& s : sections_)
    if (IsKey(s, path))
      for (const Line& line : s.lines)
        if (line.value && EqualsNoCase(line.value->name, name)) found = &*line.value;
  return found;
}

// Changes the last line with this name, the one Find returns. If there is none, the value is added
// to the last section of the key, and a missing key is created at the end.
void RegDocument::Set(std::string_view path, const RegValue& value) {
  Section* s = nullptr;
  Line* last = nullptr;
  for (Section& section : sections_) {
    if (!IsKey(section, path)) continue;
    s = &section;
    for (Line& line : section.lines)
      if (line.value && EqualsNoCase(line.value->name, value.name)) last = &line;
  }
  RegValue stored = value;
  if (last) {
    stored.name = last->value->name;  // keep the spelling the file already has
    // A wrapped value becomes a single line here; its final line end is not touched.
    last->raw = FormatValueLine(stored);
    last->value = stored;
    return;
  }
  if (!s) {
    Line* end = LastLine();
    if (!end) {
      preamble_.push_back(Line{"REGEDIT4", eol_, std::nullopt});
      preamble_.push_back(Line{"", eol_, std::nullopt});
    } else {
      // Without this, the new text would run on from an unfinished last line.
      if (end->eol.empty()) end->eol = eol_;
      if (!Trim(end->raw).empty()) {  // a blank line before the new key
        if (sections_.empty()) preamble_.push_back(Line{"", eol_, std::nullopt});
        else sections_.back().lines.push_back(Line{"", eol_, std::nullopt});
      }
    }
    Section added;
    added.keyPath = std::string(TrimSlashes(path));
    added.header = Line{"[" + std::string(kRoot) + "\\" + added.keyPath + "]", eol_, std::nullopt};
    added.local = true;
    sections_.push_back(std::move(added));
    s = &sections_.back();
  }
  // New values go after the last non-blank line of the section.
  auto at = s->lines.end();
  while (at != s->lines.begin() && Trim((at - 1)->raw).empty()) --at;
  // The line or header before the new one must have a line end. This is set before the insert,
  // which can move the lines and leave the reference dangling. Going back over blank lines keeps
  // the gap before the next key below the new value.
  Line& before = at == s->lines.begin() ? s->header : *(at - 1);
  if (before.eol.empty()) before.eol = eol_;
  s->lines.insert(at, Line{FormatValueLine(stored), eol_, stored});
}

RegDocument::Line* RegDocument::LastLine() {
  if (!sections_.empty())
    return sections_.back().lines.empty() ? &sections_.back().header : &sections_.back().lines.back();
  return preamble_.empty() ? nullptr : &preamble_.back();
}
