#pragma once
// The system bus through libsystemd's sd-bus: the bus DBUS_SYSTEM_BUS_ADDRESS names, as
// in every D-Bus program. Calls wait for their answer (a few seconds at most); signals
// are heard on the event loop the bus is attached to.
#include <systemd/sd-bus.h>
#include <systemd/sd-event.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "BusValue.h"

class SystemBus {
 public:
  // heard: a signal one of the matches let through, or the bus going away.
  SystemBus(sd_event* event, std::function<void()> heard);
  ~SystemBus();
  SystemBus(const SystemBus&) = delete;
  SystemBus& operator=(const SystemBus&) = delete;

  // Connects when not connected (at the start, or after the bus went away); false
  // while there is no bus.
  bool Connect();
  bool Connected() const;
  // Hears the signals a match rule names.
  void Listen(const std::vector<std::string>& rules);

  bool HasOwner(const std::string& name);
  // The answer's values, or none when the call failed.
  std::optional<std::vector<BusValue>> Call(const std::string& service, const std::string& path,
                                            const std::string& interface, const std::string& method,
                                            const std::vector<std::string>& textArguments = {},
                                            std::string* error = nullptr);
  // Properties.GetAll; none when the call failed or the answer is not a dictionary.
  std::optional<BusDict> GetAll(const std::string& service, const std::string& path, const std::string& interface);
  // Properties.Set of an unsigned 32-bit value; the error's text when it was refused.
  std::optional<std::string> SetUnsigned(const std::string& service, const std::string& path,
                                         const std::string& interface, const std::string& name, std::uint32_t value);

 private:
  static int OnMessage(sd_bus_message* message, void* self, sd_bus_error* error);
  void Drop();

  sd_event* event_;
  std::function<void()> heard_;
  sd_bus* bus_ = nullptr;
  std::vector<sd_bus_slot*> slots_;
};
