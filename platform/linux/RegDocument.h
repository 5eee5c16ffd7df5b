#pragma once
// The text of a REGEDIT4 export, kept line by line so that rewriting one value
// leaves everything else, hand-made lines included, exactly as it was.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct RegValue {
  std::string name;  // "" for the default value "@"
  std::uint32_t type = 1;
  std::string data;  // raw bytes; a text keeps its terminating NUL
};

class RegDocument {
 public:
  static RegDocument Parse(std::string_view text);
  std::string Serialize() const;

  // Key paths are below HKEY_LOCAL_MACHINE and compare without case.
  bool KeyExists(std::string_view path) const;
  const RegValue* Find(std::string_view path, std::string_view name) const;
  void Set(std::string_view path, const RegValue& value);

  static std::string FormatValueLine(const RegValue& value);
  // Nothing when the line is no value line.
  static std::optional<RegValue> ParseValueLine(std::string_view line);

 private:
  struct Line {
    std::string raw;  // as written, without its line end (inner ones of a wrapped value kept)
    std::string eol;  // "\r\n", "\n", or "" for a last line without one
    std::optional<RegValue> value;
  };
  struct Section {
    Line header;          // "[...]"
    std::string keyPath;  // below HKEY_LOCAL_MACHINE; empty for other roots
    bool local = false;
    std::vector<Line> lines;
  };
  static bool IsKey(const Section& s, std::string_view path);
  Line* LastLine();

  std::string eol_ = "\r\n";
  std::vector<Line> preamble_;
  std::vector<Section> sections_;
};

bool EqualsNoCase(std::string_view a, std::string_view b);
