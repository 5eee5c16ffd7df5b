/*
 * Takes typed values out of a BusValue after checking its type code. The readers accept null, so
 * Entry's result can be passed straight in and lookups nested: a missing key or a wrong type
 * anywhere ends as an empty answer.
 */
#include "BusValue.h"

std::optional<std::uint64_t> UnsignedOf(const BusValue* v) {
  if (!v) return std::nullopt;
  switch (v->type) {
    case 't':
    case 'u':
    case 'q':
    case 'y': return v->number;
    case 'x':
    case 'i':
    case 'n': {
      // The cast brings the sign back from the bits, so -1 gives none, not a huge count.
      const auto n = static_cast<std::int64_t>(v->number);
      if (n < 0) return std::nullopt;
      return static_cast<std::uint64_t>(n);
    }
    default: return std::nullopt;
  }
}

std::optional<std::int64_t> SignedOf(const BusValue* v) {
  if (!v) return std::nullopt;
  switch (v->type) {
    case 'x':
    case 'i':
    case 'n':
    case 'u':
    case 'q':
    case 'y': return static_cast<std::int64_t>(v->number);
    // 't' ends here too: above INT64_MAX it would turn negative.
    default: return std::nullopt;
  }
}

std::optional<bool> BoolOf(const BusValue* v) {
  if (!v || v->type != 'b') return std::nullopt;
  return v->number != 0;
}

std::string TextOf(const BusValue* v) { return v && v->type == 's' ? v->text : std::string(); }

std::string PathOf(const BusValue* v) { return v && v->type == 'o' ? v->text : std::string(); }

std::vector<std::string> PathsOf(const BusValue* v) {
  std::vector<std::string> paths;
  if (!v || v->type != 'a' || v->dictionary) return paths;
  for (const BusValue& item : v->items) {
    // One wrong element voids the whole list.
    if (item.type != 'o') return {};
    paths.push_back(item.text);
  }
  return paths;
}

const BusDict& DictOf(const BusValue* v) {
  // Static, so the returned reference outlives the call.
  static const BusDict kNone;
  return v && v->type == 'a' && v->dictionary ? v->entries : kNone;
}

const BusValue* Entry(const BusDict& dict, const std::string& name) {
  const auto it = dict.find(name);
  return it == dict.end() ? nullptr : &it->second;
}
