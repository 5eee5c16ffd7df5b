#pragma once
// The settings INI file in memory: read, changed and written back the way the
// program has always written it (the INI format of Qt's QSettings): sections and
// keys in the order of their names, values as the texts they hold.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class IniDocument {
 public:
  // Takes any bytes; lines that are not understood are passed over.
  static IniDocument Parse(std::string_view text);
  std::string Serialize() const;

  // The text of "section/key"; nothing when absent or when the value is not a text.
  std::optional<std::string> Find(const std::string& section, const std::string& key) const;
  void Set(const std::string& section, const std::string& key, const std::string& text);
  // Removes the section with every key in it.
  void RemoveSection(const std::string& section);

 private:
  struct Entry {
    bool isList = false;
    std::string value;               // as it is written out, before escaping
    std::vector<std::string> items;  // the same for each item of a list
  };
  void ParseSection(const std::string& prefix, std::string_view lines);

  // "section/key" -> value
  std::map<std::string, Entry> entries_;
};
