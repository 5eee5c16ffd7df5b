#include "store/SessionTableBuilder.h"

#include <algorithm>
#include <bit>
#include <limits>
#include <optional>
#include <utility>

#include "store/EventFile.h"
#include "store/StartOrder.h"
#include "types/ByteCount.h"
#include "types/EventCodes.h"

namespace {

enum class Role : unsigned char {
  None,
  Start,
  StartRestart,
  End,
  Received,
  Transmitted,
  HighPart,
  ErrorCounter,
  Exclusion,
  Continuation
};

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
    role[EV_CONNECTION_EXCLUDED] = Role::Exclusion;
    role[EV_CONNECTION_INCLUDED] = Role::Exclusion;
    role[EV_CONNECTION_CONTINUED] = Role::Continuation;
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

SessionTableBuilder::SessionTableBuilder(SessionTable& table, const RebuildPoint& from)
    : table_(table), ok_(from.ok), offset_(from.offset), lastRow_(from) {
  // Row 0 is where the first start lands, with nothing before it to keep.
  if (from.row == 0 || from.row > table_.size()) {
    table_.assign(1, SessionRecord{});
    ok_ = true;
    offset_ = 0;
    lastRow_ = RebuildPoint{};
  } else {
    table_.resize(from.row);
  }
}

void SessionTableBuilder::AddRecords(const unsigned char* records, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i, offset_ += kLogEventSize) {
    const unsigned char* record = records + i * kLogEventSize;
    // Most records play no part: their code tells so before their date-time is decoded.
    const int code = std::bit_cast<std::int16_t>(static_cast<std::uint16_t>(record[8] | record[9] << 8));
    if (kRoles.Of(code) == Role::None) continue;
    const auto event = DecodeLogEvent(record);
    if (!event) continue;
    const std::size_t rows = table_.size();
    const bool okBefore = ok_;
    Add(*event);
    if (table_.size() != rows) lastRow_ = RebuildPoint{offset_, table_.size() - 1, okBefore};
  }
}

void SessionTableBuilder::Add(const LogEvent& event) {
  const Role role = kRoles.Of(event.code);
  if (role == Role::None) return;
  // The user's word on a connection: it neither touches the open connection nor
  // comes between a high part and its bytes.
  if (role == Role::Exclusion) {
    if (exclusions_) exclusions_->Add(event);
    return;
  }
  if (role == Role::Continuation) {
    // It names the connection it continues only right after that connection's start.
    sawContinuation_ = true;
    if (open_) continuations_.push_back({table_.size() - 1, event.time});
    return;
  }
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

void SessionTableBuilder::JoinContinued(std::vector<ContinuationMark>* unjoined) {
  if (continuations_.empty()) return;
  // A joined last row began at a record before the one noted: only a rebuild from the start knows it.
  if (JoinContinuations(table_, continuations_, unjoined)) lastRow_ = RebuildPoint{};
  else if (lastRow_.row > 0) lastRow_.row = table_.size() - 1;
}

bool BuildSessionTable(const std::vector<LogEvent>& events, SessionTable& table) {
  SessionTableBuilder builder(table, events.size());
  ExcludedConnections exclusions;
  builder.CollectExclusions(&exclusions);
  for (const LogEvent& event : events) builder.Add(event);
  builder.JoinContinued();
  OrderByStart(table);
  exclusions.ApplyTo(table);
  return builder.Ok();
}

bool RebuildSessionTable(FileSystem& fs, const std::string& path, SessionTable& table, bool* buildOk) {
  RebuildPoint point;
  ExcludedConnections exclusions;
  const bool read = ContinueSessionTable(fs, path, table, point, buildOk, &exclusions);
  OrderByStart(table);
  exclusions.ApplyTo(table);
  return read;
}

bool ContinueSessionTable(FileSystem& fs, const std::string& path, SessionTable& table, RebuildPoint& point,
                          bool* buildOk, ExcludedConnections* exclusions) {
  const auto size = fs.FileSize(path);
  const auto events = size ? static_cast<std::size_t>(*size / kLogEventSize) : 0;
  std::optional<SessionTableBuilder> builder;
  if (point.row == 0) builder.emplace(table, events);
  else builder.emplace(table, point);
  builder->CollectExclusions(exclusions);
  const bool read = ForEachRecordBlock(
      fs, path, [&builder](const unsigned char* records, std::size_t count) { builder->AddRecords(records, count); },
      point.row == 0 ? 0 : point.offset);
  builder->JoinContinued();
  if (buildOk) *buildOk = builder->Ok();
  point = builder->LastRowPoint();
  return read;
}
