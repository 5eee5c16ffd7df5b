#include "store/SessionTableBuilder.h"

#include <limits>

#include "ingest/EventCodes.h"

namespace {

enum class Role : unsigned char { None, Start, StartRestart, End, Received, Transmitted, ErrorCounter };

struct RoleTable {
  Role role[512] = {};
  RoleTable() {
    role[EV_IPCP_UP] = Role::Start;
    role[EV_IPCP_STARTED] = Role::StartRestart;
    role[EV_LOG_OPENED + DIALECT2_OFFSET] = Role::StartRestart;
    role[EV_IPCP_STARTED + DIALECT2_OFFSET] = Role::Start;
    role[EV_LOG_CLOSED] = Role::End;
    role[EV_IPCP_DOWN] = Role::End;
    role[EV_LOG_CLOSED + DIALECT2_OFFSET] = Role::End;
    for (int offset : {0, DIALECT2_OFFSET}) {
      role[EV_BYTES_RECEIVED + offset] = Role::Received;
      role[EV_BYTES_TRANSMITTED + offset] = Role::Transmitted;
      for (int code = EV_CRC_ERRORS; code <= EV_INCOMPLETE_PACKETS; ++code)
        role[code + offset] = Role::ErrorCounter;
    }
  }
  Role Of(int code) const { return code >= 0 && code < 512 ? role[code] : Role::None; }
};

std::int16_t& ErrorCounter(SessionRecord& r, int code) {
  switch ((code & 255) - EV_CRC_ERRORS) {
    case 0: return r.iErrCRC;
    case 1: return r.iErrTimeOut;
    case 2: return r.iErrAlign;
    case 3: return r.iErrOverrun;
    case 4: return r.iErrFraming;
    case 5: return r.iErrBufOverrun;
    default: return r.iErrIncomplPack;
  }
}

}  // namespace

bool IsEmptyTable(const SessionTable& table) {
  return table.size() <= 1 && (table.empty() || table.front().lLengthSeconds <= 0);
}

bool BuildSessionTable(const std::vector<LogEvent>& events, SessionTable& table) {
  static const RoleTable roles;
  table.assign(1, SessionRecord{});
  bool ok = true;
  bool open = false;
  for (const LogEvent& event : events) {
    const Role role = roles.Of(event.iEventCode);
    if (role == Role::None) continue;
    SessionRecord* current = &table.back();
    if (open && role == Role::StartRestart) {
      // A new start cuts off the open connection with length 0.
      current->vEndTime = current->vStartTime;
      open = false;
    }
    if (!open && (role == Role::Start || role == Role::StartRestart)) {
      if (current->vEndTime) current = &table.emplace_back();
      current->vStartTime = event.dtEventTime;
      open = true;
      continue;
    }
    switch (role) {
      case Role::End:
        current->vEndTime = event.dtEventTime;
        open = false;
        break;
      case Role::Received:
        current->lReceived = event.lEventValue;
        break;
      case Role::Transmitted:
        current->lTransmitted = event.lEventValue;
        break;
      case Role::ErrorCounter:
        if (event.lEventValue < std::numeric_limits<std::int16_t>::min() ||
            event.lEventValue > std::numeric_limits<std::int16_t>::max())
          ok = false;
        else
          ErrorCounter(*current, event.iEventCode) = static_cast<std::int16_t>(event.lEventValue);
        break;
      default:  // a start while a connection is open that is no restart
        break;
    }
  }
  return ok;
}
