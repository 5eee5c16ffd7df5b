#include "store/SessionTableBuilder.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "store/EventFile.h"
#include "types/ByteCount.h"
#include "types/EventCodes.h"

namespace {

enum class Role : unsigned char { None, Start, StartRestart, End, Received, Transmitted, HighPart, ErrorCounter };

struct RoleTable {
  Role role[512] = {};
  constexpr RoleTable() {
    role[EV_IPCP_UP] = Role::Start;
    role[EV_IPCP_STARTED] = Role::StartRestart;
    role[EV_LOG_OPENED + DIALECT2_OFFSET] = Role::StartRestart;
    role[EV_IPCP_STARTED + DIALECT2_OFFSET] = Role::Start;
    role[EV_LOG_CLOSED] = Role::End;
    role[EV_IPCP_DOWN] = Role::End;
    role[EV_LOG_CLOSED + DIALECT2_OFFSET] = Role::End;
    role[EV_BYTES_RECEIVED_HIGH] = Role::HighPart;
    role[EV_BYTES_TRANSMITTED_HIGH] = Role::HighPart;
    for (int offset : {0, DIALECT2_OFFSET}) {
      role[EV_BYTES_RECEIVED + offset] = Role::Received;
      role[EV_BYTES_TRANSMITTED + offset] = Role::Transmitted;
      for (int code = EV_CRC_ERRORS; code <= EV_INCOMPLETE_PACKETS; ++code) role[code + offset] = Role::ErrorCounter;
    }
  }
  constexpr Role Of(int code) const { return code >= 0 && code < 512 ? role[code] : Role::None; }
};

constexpr RoleTable kRoles;

std::int16_t& ErrorCounter(SessionRecord& r, int code) {
  switch ((code & 255) - EV_CRC_ERRORS) {
    case 0: return r.crcErrors;
    case 1: return r.timeoutErrors;
    case 2: return r.alignmentErrors;
    case 3: return r.overrunErrors;
    case 4: return r.framingErrors;
    case 5: return r.bufferOverrunErrors;
    default: return r.incompletePackets;
  }
}

}  // namespace

bool IsEmptyTable(const SessionTable& table) {
  return table.size() <= 1 && (table.empty() || table.front().lengthSeconds <= 0);
}

SessionTableBuilder::SessionTableBuilder(SessionTable& table, std::size_t eventCount) : table_(table) {
  table_.assign(1, SessionRecord{});
  // Room for the connections a normal log holds (every connection takes at least a
  // start and an end event), so the table seldom moves while it grows; pages that stay
  // unused cost no memory. Capped, so a huge damaged file cannot ask for the impossible.
  table_.reserve(std::min<std::size_t>(eventCount / 2 + 1, std::size_t{1} << 22));
}

void SessionTableBuilder::Add(const LogEvent& event) {
  const Role role = kRoles.Of(event.code);
  if (role == Role::None) return;
  // A high part belongs to the bytes event right after it and to no other.
  const std::optional<LogEvent> high = std::exchange(highPart_, std::nullopt);
  if (role == Role::HighPart) {
    highPart_ = event;
    return;
  }
  const auto count = [&]() -> std::int64_t {
    return high && high->code == HighPartCode(event.code) ? JoinByteCount(high->value, event.value) : event.value;
  };
  SessionRecord* current = &table_.back();
  if (open_ && role == Role::StartRestart) {
    // A new start cuts off the open connection with length 0.
    current->endTime = current->startTime;
    open_ = false;
  }
  if (!open_ && (role == Role::Start || role == Role::StartRestart)) {
    if (current->endTime) current = &table_.emplace_back();
    current->startTime = event.time;
    open_ = true;
    return;
  }
  switch (role) {
    case Role::End:
      current->endTime = event.time;
      open_ = false;
      break;
    case Role::Received: current->received = count(); break;
    case Role::Transmitted: current->transmitted = count(); break;
    case Role::ErrorCounter:
      if (event.value < std::numeric_limits<std::int16_t>::min() ||
          event.value > std::numeric_limits<std::int16_t>::max())
        ok_ = false;
      else ErrorCounter(*current, event.code) = static_cast<std::int16_t>(event.value);
      break;
    default:  // a start while a connection is open that is no restart
      break;
  }
}

bool BuildSessionTable(const std::vector<LogEvent>& events, SessionTable& table) {
  SessionTableBuilder builder(table, events.size());
  for (const LogEvent& event : events) builder.Add(event);
  return builder.Ok();
}

bool RebuildSessionTable(FileSystem& fs, const std::string& path, SessionTable& table, bool* buildOk) {
  const auto size = fs.FileSize(path);
  SessionTableBuilder builder(table, size ? static_cast<std::size_t>(*size / kLogEventSize) : 0);
  const bool read = ForEachEventBlock(fs, path, [&builder](const LogEvent* events, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) builder.Add(events[i]);
  });
  if (buildOk) *buildOk = builder.Ok();
  return read;
}
