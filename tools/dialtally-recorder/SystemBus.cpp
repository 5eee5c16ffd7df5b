#include "SystemBus.h"

#include <cstring>
#include <type_traits>

namespace {
constexpr std::uint64_t kCallTimeoutUs = 3'000'000;
constexpr const char* kProperties = "org.freedesktop.DBus.Properties";

// A number of D-Bus type code type, kept as its bits (a signed one sign-extended).
template <typename Number>
bool ReadNumber(sd_bus_message* m, char type, BusValue& out) {
  Number v{};
  if (sd_bus_message_read_basic(m, type, &v) < 0) return false;
  if constexpr (std::is_signed_v<Number>) out.number = static_cast<std::uint64_t>(static_cast<std::int64_t>(v));
  else out.number = static_cast<std::uint64_t>(v);
  out.type = type;
  return true;
}

bool ReadValue(sd_bus_message* m, BusValue& out, int depth = 0);

// The values up to the end of the container message is in.
bool ReadItems(sd_bus_message* m, std::vector<BusValue>& items, int depth) {
  while (true) {
    const int end = sd_bus_message_at_end(m, 0);
    if (end < 0) return false;
    if (end > 0) return true;
    BusValue item;
    if (!ReadValue(m, item, depth)) return false;
    items.push_back(std::move(item));
  }
}

// Reads the next complete value of message into out; false at its end or on a fault.
bool ReadValue(sd_bus_message* m, BusValue& out, int depth) {
  // A sender cannot nest deeper than the D-Bus limit, but a bound costs nothing.
  if (depth > 64) return false;
  char type = 0;
  const char* contents = nullptr;
  if (sd_bus_message_peek_type(m, &type, &contents) <= 0) return false;
  out = BusValue{};
  switch (type) {
    case 'y': return ReadNumber<std::uint8_t>(m, type, out);
    case 'b': return ReadNumber<int>(m, type, out);  // sd-bus gives 0 or 1
    case 'n': return ReadNumber<std::int16_t>(m, type, out);
    case 'q': return ReadNumber<std::uint16_t>(m, type, out);
    case 'i':
    case 'h': return ReadNumber<std::int32_t>(m, type, out);
    case 'u': return ReadNumber<std::uint32_t>(m, type, out);
    case 'x': return ReadNumber<std::int64_t>(m, type, out);
    case 't': return ReadNumber<std::uint64_t>(m, type, out);
    case 'd': {
      double v = 0;
      if (sd_bus_message_read_basic(m, type, &v) < 0) return false;
      break;  // no reader wants a double: kept as a type only
    }
    case 's':
    case 'o':
    case 'g': {
      const char* v = nullptr;
      if (sd_bus_message_read_basic(m, type, &v) < 0 || !v) return false;
      out.text = v;
      break;
    }
    case 'v': {
      if (sd_bus_message_enter_container(m, 'v', contents) <= 0) return false;
      const bool read = ReadValue(m, out, depth + 1);
      if (sd_bus_message_exit_container(m) < 0) return false;
      return read;
    }
    case 'a': {
      if (sd_bus_message_enter_container(m, 'a', contents) <= 0) return false;
      out.dictionary = contents[0] == '{';
      if (out.dictionary) {
        // Entries keyed by a string or a path; others are not used here and are read past.
        const std::string entry(contents + 1, std::strlen(contents) - 2);
        int entered = 0;
        while ((entered = sd_bus_message_enter_container(m, 'e', entry.c_str())) > 0) {
          BusValue key;
          BusValue value;
          if (!ReadValue(m, key, depth + 1) || !ReadValue(m, value, depth + 1)) return false;
          if (sd_bus_message_exit_container(m) < 0) return false;
          if (key.type == 's' || key.type == 'o') out.entries.insert_or_assign(key.text, std::move(value));
        }
        if (entered < 0) return false;
      } else if (!ReadItems(m, out.items, depth + 1)) {
        return false;
      }
      if (sd_bus_message_exit_container(m) < 0) return false;
      break;
    }
    case 'r': {
      if (sd_bus_message_enter_container(m, 'r', contents) <= 0 || !ReadItems(m, out.items, depth + 1) ||
          sd_bus_message_exit_container(m) < 0)
        return false;
      break;
    }
    default: return false;
  }
  out.type = type;
  return true;
}

std::vector<BusValue> ReadAll(sd_bus_message* m) {
  std::vector<BusValue> values;
  BusValue v;
  while (ReadValue(m, v)) values.push_back(std::move(v));
  return values;
}
}  // namespace

SystemBus::SystemBus(sd_event* event, std::function<void()> heard) : event_(event), heard_(std::move(heard)) {}

SystemBus::~SystemBus() { Drop(); }

void SystemBus::Drop() {
  for (sd_bus_slot* slot : slots_) sd_bus_slot_unref(slot);
  slots_.clear();
  if (bus_) {
    sd_bus_detach_event(bus_);
    sd_bus_flush_close_unref(bus_);
    bus_ = nullptr;
  }
}

bool SystemBus::Connected() const { return bus_ && sd_bus_is_open(bus_) > 0; }

bool SystemBus::Connect() {
  if (Connected()) return true;
  // A connection that went away never comes back: a new one is made.
  Drop();
  sd_bus* bus = nullptr;
  if (sd_bus_open_system(&bus) < 0) return false;
  // Waits here for the bus to accept us, so that a bus that is not there is told now.
  sd_id128_t id{};
  if (sd_bus_set_method_call_timeout(bus, kCallTimeoutUs) < 0 || sd_bus_get_bus_id(bus, &id) < 0 ||
      sd_bus_attach_event(bus, event_, SD_EVENT_PRIORITY_NORMAL) < 0) {
    sd_bus_unref(bus);
    return false;
  }
  bus_ = bus;
  // The bus going away is a message of sd-bus's own, seen by a filter.
  sd_bus_slot* slot = nullptr;
  if (sd_bus_add_filter(bus_, &slot, &SystemBus::OnMessage, this) >= 0) slots_.push_back(slot);
  return true;
}

int SystemBus::OnMessage(sd_bus_message* message, void* self, sd_bus_error*) {
  auto* bus = static_cast<SystemBus*>(self);
  std::uint8_t type = 0;
  if (sd_bus_message_get_type(message, &type) >= 0 && type == SD_BUS_MESSAGE_SIGNAL && bus->heard_) bus->heard_();
  return 0;
}

void SystemBus::Listen(const std::vector<std::string>& rules) {
  if (!bus_) return;
  for (const std::string& rule : rules) {
    // The filter hears what the rule lets through; the match only asks the bus for it.
    sd_bus_slot* slot = nullptr;
    if (sd_bus_add_match(bus_, &slot, rule.c_str(), nullptr, nullptr) >= 0) slots_.push_back(slot);
  }
}

bool SystemBus::HasOwner(const std::string& name) {
  const auto answer =
      Call("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus", "NameHasOwner", {name});
  return answer && !answer->empty() && BoolOf(&answer->front()).value_or(false);
}

std::optional<std::vector<BusValue>> SystemBus::Call(const std::string& service, const std::string& path,
                                                     const std::string& interface, const std::string& method,
                                                     const std::vector<std::string>& textArguments,
                                                     std::string* error) {
  if (!Connected()) return std::nullopt;
  sd_bus_message* call = nullptr;
  if (sd_bus_message_new_method_call(bus_, &call, service.c_str(), path.c_str(), interface.c_str(), method.c_str()) < 0)
    return std::nullopt;
  for (const std::string& argument : textArguments) {
    if (sd_bus_message_append_basic(call, 's', argument.c_str()) < 0) {
      sd_bus_message_unref(call);
      return std::nullopt;
    }
  }
  sd_bus_error fault = SD_BUS_ERROR_NULL;
  sd_bus_message* reply = nullptr;
  const int r = sd_bus_call(bus_, call, 0, &fault, &reply);
  sd_bus_message_unref(call);
  std::optional<std::vector<BusValue>> values;
  if (r >= 0) {
    values = ReadAll(reply);
  } else if (error) {
    *error = fault.message ? fault.message : fault.name ? fault.name : std::strerror(-r);
  }
  sd_bus_error_free(&fault);
  sd_bus_message_unref(reply);
  return values;
}

std::optional<BusDict> SystemBus::GetAll(const std::string& service, const std::string& path,
                                         const std::string& interface) {
  const auto answer = Call(service, path, kProperties, "GetAll", {interface});
  if (!answer || answer->size() != 1 || answer->front().type != 'a' || !answer->front().dictionary) return std::nullopt;
  return answer->front().entries;
}

std::optional<std::string> SystemBus::SetUnsigned(const std::string& service, const std::string& path,
                                                  const std::string& interface, const std::string& name,
                                                  std::uint32_t value) {
  if (!Connected()) return std::string("no bus");
  sd_bus_error fault = SD_BUS_ERROR_NULL;
  const int r =
      sd_bus_set_property(bus_, service.c_str(), path.c_str(), interface.c_str(), name.c_str(), &fault, "u", value);
  std::optional<std::string> refused;
  if (r < 0) refused = fault.message ? fault.message : fault.name ? fault.name : std::strerror(-r);
  sd_bus_error_free(&fault);
  return refused;
}
