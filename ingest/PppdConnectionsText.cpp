// The state of PppdConnections as text, one item a line, so that a cursor can carry it.
#include <charconv>
#include <sstream>

#include "ingest/PppdConnections.h"

namespace {

// Load compares the whole first line with this, so a text with any other number after the name is
// refused, and both importers then begin with an empty PppdConnections.
constexpr std::string_view kMagic = "pppd-connections 1";

// A missing value is written as "-", never as nothing, because Load reads word by word and a gap
// would shift every later field. A negative number still differs, since it has digits after its
// sign.
std::string Optional(const std::optional<DateTime>& t) { return t ? std::to_string(t->seconds) : "-"; }
std::string Optional(const std::optional<std::uint64_t>& n) { return n ? std::to_string(*n) : "-"; }

// The whole word must be the number: "12x" stops before its end and fails, and so does a value too
// large for T.
template <typename T>
bool Parse(const std::string& word, T& value) {
  const auto r = std::from_chars(word.data(), word.data() + word.size(), value);
  return r.ec == std::errc{} && r.ptr == word.data() + word.size();
}

template <typename T>
bool Read(std::istringstream& in, T& value) {
  std::string word;
  return in >> word && Parse(word, value);
}

// False means a missing or malformed word. A "-" is a success that leaves the value empty, so
// callers must test the value separately where they need one.
template <typename T>
bool ReadOptional(std::istringstream& in, std::optional<T>& value) {
  std::string word;
  if (!(in >> word)) return false;
  value.reset();
  if (word == "-") return true;
  return Parse(word, value.emplace());
}

// A DateTime is stored as its seconds, so this overload goes through the template above with a
// plain integer.
bool ReadOptional(std::istringstream& in, std::optional<DateTime>& value) {
  std::optional<std::int64_t> seconds;
  if (!ReadOptional(in, seconds)) return false;
  value = seconds ? std::optional(DateTime{*seconds}) : std::nullopt;
  return true;
}

}  // namespace

// Call it after TakeEvents, as both importers do: late_ is not written, so counts still waiting
// there would not reach the next import.
std::string PppdConnections::Save() const {
  std::ostringstream out;
  out << kMagic << "\nnext " << nextId_ << "\nshown " << Optional(shownOpen_) << "\nemitted " << Optional(lastEmitted_)
      << "\nlatest " << Optional(latest_) << '\n';
  // The owner is the pid of the process whose current connection this is, or "-" for one in
  // complete_.
  const auto connection = [&out](const std::string& owner, const Connection& c) {
    out << "C " << owner << ' ' << c.id << ' ' << Optional(c.start) << ' ' << Optional(c.end) << ' '
        << Optional(c.earliest) << ' ' << c.sent << ' ' << c.received << ' ' << c.blocks << ' ' << c.startStored << ' '
        << (c.link.empty() ? "-" : c.link) << '\n';
  };
  for (const auto& [pid, p] : processes_) {
    out << "P " << pid << ' ' << p.lastSeen.seconds << ' ' << p.connectTenths << ' ' << Optional(p.lastBlockTime) << ' '
        << p.lastSent << ' ' << p.lastReceived << ' ' << Optional(p.lastCompleted) << '\n';
    // The "C" line has to follow its "P" line, since Load looks the owner up among the processes
    // read so far.
    if (p.current) connection(std::to_string(pid), *p.current);
  }
  for (const Connection& c : complete_) connection("-", c);
  return out.str();
}

std::optional<PppdConnections> PppdConnections::Load(std::string_view text) {
  std::istringstream in{std::string(text)};
  std::string line;
  if (!std::getline(in, line) || line != kMagic) return std::nullopt;
  PppdConnections state;
  const auto header = [&in](std::string_view name, auto& value) {
    std::string word;
    return in >> word && word == name && ReadOptional(in, value);
  };
  std::optional<std::uint64_t> next;
  // The header items are read by name in the order Save writes them. "next" alone may not be "-",
  // as new ids are counted on from it.
  if (!header("next", next) || !next || !header("shown", state.shownOpen_) || !header("emitted", state.lastEmitted_) ||
      !header("latest", state.latest_))
    return std::nullopt;
  state.nextId_ = *next;
  // forgotten_ is not in the text; it begins again at the latest line's time.
  state.forgotten_ = state.latest_.value_or(DateTime{});
  std::string kind;
  while (in >> kind) {
    if (kind == "P") {
      std::int64_t pid = 0;
      Process p;
      if (!Read(in, pid) || !Read(in, p.lastSeen.seconds) || !Read(in, p.connectTenths) ||
          !ReadOptional(in, p.lastBlockTime) || !Read(in, p.lastSent) || !Read(in, p.lastReceived) ||
          !ReadOptional(in, p.lastCompleted))
        return std::nullopt;
      state.processes_[pid] = p;
    } else if (kind == "C") {
      std::optional<std::int64_t> owner;
      Connection c;
      // from_chars reads no bool, so the flag that Save printed as 0 or 1 goes through an int.
      int stored = 0;
      if (!ReadOptional(in, owner) || !Read(in, c.id) || !ReadOptional(in, c.start) || !ReadOptional(in, c.end) ||
          !ReadOptional(in, c.earliest) || !Read(in, c.sent) || !Read(in, c.received) || !Read(in, c.blocks) ||
          !Read(in, stored) || !(in >> c.link))
        return std::nullopt;
      c.startStored = stored != 0;
      if (c.link == "-") c.link.clear();
      if (!owner) {
        // A complete connection needs both its times; only one still held by a process may lack
        // them.
        if (!c.start || !c.end) return std::nullopt;
        state.complete_.push_back(std::move(c));
      } else {
        const auto p = state.processes_.find(*owner);
        // Refused when no "P" line named this pid before, or when the process already has a
        // connection, as it holds one at most.
        if (p == state.processes_.end() || p->second.current) return std::nullopt;
        p->second.current = std::move(c);
      }
    } else {
      return std::nullopt;
    }
  }
  return state;
}
