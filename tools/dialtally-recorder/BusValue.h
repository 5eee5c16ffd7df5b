#pragma once
// A value as it came off the bus, of whatever type the sender chose: a daemon with a
// fault may send a string where a number belongs, and the readers below then give none
// rather than a number made up.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

struct BusValue {
  char type = 0;                  // the D-Bus type code ('u', 's', 'a', ...); 0 for none; a variant is what it holds
  std::uint64_t number = 0;       // integers and booleans, as their bits
  std::string text{};             // strings and object paths
  std::vector<BusValue> items{};  // an array's elements, a struct's fields
  std::map<std::string, BusValue> entries{};  // a dictionary, by its string or path keys
  bool dictionary = false;
};

using BusDict = std::map<std::string, BusValue>;

// An unsigned number, or a signed one that is not negative.
std::optional<std::uint64_t> UnsignedOf(const BusValue* v);
// A signed number, or an unsigned one of at most 32 bits.
std::optional<std::int64_t> SignedOf(const BusValue* v);
std::optional<bool> BoolOf(const BusValue* v);
// A string; empty for anything else.
std::string TextOf(const BusValue* v);
// An object path; empty for anything else.
std::string PathOf(const BusValue* v);
// An array of object paths; empty for anything else.
std::vector<std::string> PathsOf(const BusValue* v);
// A dictionary; empty for anything else.
const BusDict& DictOf(const BusValue* v);

// The entry name of a dictionary, or none.
const BusValue* Entry(const BusDict& dict, const std::string& name);
