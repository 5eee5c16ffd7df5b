// The state of PppdConnections as text, one item a line, so that a cursor can carry it.
#include <charconv>
#include <sstream>

#include "ingest/pppd/PppdConnections.h"

namespace {

// Save writes this header; Load accepts all three and decides from it which fields to expect, so a
// change to the field layout needs a header of its own.
constexpr std::string_view kMagic = "pppd-connections 3";
constexpr std::string_view kMagicTwo = "pppd-connections 2";     // written before a rest named its row
constexpr std::string_view kMagicBefore = "pppd-connections 1";  // written before links were escaped

// An absent value is written as "-", which no number prints as, so every line of a kind keeps the
// same count of words.
std::string Optional(const std::optional<DateTime>& t) { return t ? std::to_string(t->seconds) : "-"; }
std::string Optional(const std::optional<std::uint64_t>& n) { return n ? std::to_string(*n) : "-"; }

// A link name is any bytes pppd was given: all but the plainest are written as %XX, so it stays one word.
std::string EscapeLink(std::string_view link) {
  if (link.empty()) return "-";
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  for (const char ch : link) {
    // A plain char may be negative, and shifting it would then index kHex out of range.
    const auto byte = static_cast<unsigned char>(ch);
    // "ppp-0" keeps its dash, but a name that is just "-" becomes "%2D", because a bare "-" stands
    // for the empty name.
    const bool plain = (byte >= '0' && byte <= '9') || (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
                       byte == '.' || byte == '_' || byte == ':' || byte == '/' || (byte == '-' && link.size() > 1);
    if (plain) {
      out += ch;
    } else {
      out += '%';
      out += kHex[byte >> 4];
      out += kHex[byte & 15];
    }
  }
  return out;
}

// Undoes EscapeLink; false when a '%' is not followed by two hex digits, and link may then hold a
// part of the name.
bool UnescapeLink(const std::string& word, std::string& link) {
  link.clear();
  if (word == "-") return true;
  for (std::size_t i = 0; i < word.size(); ++i) {
    if (word[i] != '%') {
      link += word[i];
      continue;
    }
    unsigned byte = 0;
    // Keeps the two digits inside the word: "%4" has i = 0 and size 2, and 3 > 2 is refused.
    if (i + 3 > word.size()) return false;
    const auto r = std::from_chars(word.data() + i + 1, word.data() + i + 3, byte, 16);
    // from_chars stops quietly at the first character that is no digit, so "%4G" would pass as 4
    // without the check of where it ended.
    if (r.ec != std::errc{} || r.ptr != word.data() + i + 3) return false;
    link += static_cast<char>(byte);
    // Steps over the two digits; the loop's own increment passes the '%'.
    i += 2;
  }
  return true;
}

template <typename T>
bool Parse(const std::string& word, T& value) {
  const auto r = std::from_chars(word.data(), word.data() + word.size(), value);
  // The whole word must be the number: "12x" fails, and so does a value too large for T.
  return r.ec == std::errc{} && r.ptr == word.data() + word.size();
}

template <typename T>
bool Read(std::istringstream& in, T& value) {
  std::string word;
  return in >> word && Parse(word, value);
}

// from_chars takes no bool, so this overload reads the 0 or 1 that Save's stream prints and
// refuses other numbers.
bool Read(std::istringstream& in, bool& value) {
  int n = 0;
  if (!Read(in, n) || (n != 0 && n != 1)) return false;
  value = n != 0;
  return true;
}

template <typename T>
bool ReadOptional(std::istringstream& in, std::optional<T>& value) {
  std::string word;
  if (!(in >> word)) return false;
  value.reset();
  if (word == "-") return true;
  // The value is set before it is parsed, so after a failure it holds something meaningless; Load
  // gives up the whole state then.
  return Parse(word, value.emplace());
}

// Chosen over the template for a DateTime, which from_chars cannot read; its seconds go through
// the template instead.
bool ReadOptional(std::istringstream& in, std::optional<DateTime>& value) {
  std::optional<std::int64_t> seconds;
  if (!ReadOptional(in, seconds)) return false;
  value = seconds ? std::optional(DateTime{*seconds}) : std::nullopt;
  return true;
}

}  // namespace

// Each P line comes before the C and E lines of its pid, because Load attaches those to a process
// it has already read.
std::string PppdConnections::Save() const {
  std::ostringstream out;
  out << kMagic << "\nnext " << nextId_ << "\nshown " << Optional(shownOpen_) << "\nlatest " << Optional(latest_)
      << '\n';
  // The letter and the owner together tell where a connection belongs: C with a pid is the current
  // one, E the ended one, C with "-" a complete one, R the last row. The field order must match
  // Load's.
  const auto connection = [&out](char kind, const std::string& owner, const Connection& c) {
    out << kind << ' ' << owner << ' ' << c.id << ' ' << Optional(c.start) << ' ' << Optional(c.end) << ' '
        << Optional(c.earliest) << ' ' << c.sent << ' ' << c.received << ' ' << c.blocks << ' ' << c.connectTenths
        << ' ' << c.startStored << ' ' << c.heard << ' ' << c.continued << ' ' << Optional(c.continues) << ' '
        << Optional(c.rowEnd) << ' ' << c.rowSent << ' ' << c.rowReceived << ' ' << EscapeLink(c.link) << '\n';
  };
  for (const auto& [pid, p] : processes_) {
    out << "P " << pid << ' ' << p.lastSeen.seconds << ' ' << p.aliveAt.seconds << ' ' << p.connectTenths << ' '
        << Optional(p.lastBlockTime) << ' ' << p.lastSent << ' ' << p.lastReceived << ' ' << p.blockTimed << ' '
        << static_cast<int>(p.ending) << ' ' << p.endedStored << '\n';
    if (p.current) connection('C', std::to_string(pid), *p.current);
    if (p.ended) connection('E', std::to_string(pid), *p.ended);
  }
  for (const Connection& c : complete_) connection('C', "-", c);
  if (lastRow_) connection('R', "-", *lastRow_);
  return out.str();
}

// Any malformed, repeated or misplaced item makes the result empty, never a half-filled state;
// ReadPppdJournal then goes on with a fresh PppdConnections.
std::optional<PppdConnections> PppdConnections::Load(std::string_view text) {
  std::istringstream in{std::string(text)};
  std::string line;
  if (!std::getline(in, line) || (line != kMagic && line != kMagicTwo && line != kMagicBefore)) return std::nullopt;
  const bool before = line == kMagicBefore;
  // Version 2 differs only in lacking the continues field, which then stays empty.
  const bool named = line == kMagic;
  PppdConnections state;
  const auto header = [&in](std::string_view name, auto& value) {
    std::string word;
    return in >> word && word == name && ReadOptional(in, value);
  };
  std::optional<std::uint64_t> next, emitted;
  // "next" may not be "-", unlike the other values; "emitted" is read from the oldest form just to
  // get past it.
  if (!header("next", next) || !next || !header("shown", state.shownOpen_) || (before && !header("emitted", emitted)) ||
      !header("latest", state.latest_))
    return std::nullopt;
  state.nextId_ = *next;
  // Not saved itself, so it is set from latest_, or to the zero time when there is none.
  state.forgotten_ = state.latest_.value_or(DateTime{});
  // Before, a process named only the id of its last connection.
  std::map<std::int64_t, std::uint64_t> lastCompleted;
  std::string kind;
  while (in >> kind) {
    if (kind == "P") {
      std::int64_t pid = 0;
      Process p;
      int ending = 0;
      std::optional<std::uint64_t> completed;
      if (!Read(in, pid) || !Read(in, p.lastSeen.seconds)) return std::nullopt;
      if (before) {
        if (!Read(in, p.connectTenths) || !ReadOptional(in, p.lastBlockTime) || !Read(in, p.lastSent) ||
            !Read(in, p.lastReceived) || !ReadOptional(in, completed))
          return std::nullopt;
        // The oldest form has no separate time for this, so the last seen one stands in.
        p.aliveAt = p.lastSeen;
        if (completed) lastCompleted[pid] = *completed;
      } else if (!Read(in, p.aliveAt.seconds) || !Read(in, p.connectTenths) || !ReadOptional(in, p.lastBlockTime) ||
                 !Read(in, p.lastSent) || !Read(in, p.lastReceived) || !Read(in, p.blockTimed) || !Read(in, ending) ||
                 ending < 0 || ending > static_cast<int>(Ending::Unheard) || !Read(in, p.endedStored)) {
        return std::nullopt;
      }
      // The newer forms were range-checked above; in the oldest, ending is still 0.
      p.ending = static_cast<Ending>(ending);
      if (state.processes_.contains(pid)) return std::nullopt;
      state.processes_[pid] = p;
    } else if (kind == "C" || (!before && (kind == "E" || kind == "R"))) {
      std::optional<std::int64_t> owner;
      Connection c;
      std::string link;
      if (!ReadOptional(in, owner) || !Read(in, c.id) || !ReadOptional(in, c.start) || !ReadOptional(in, c.end) ||
          !ReadOptional(in, c.earliest) || !Read(in, c.sent) || !Read(in, c.received) || !Read(in, c.blocks))
        return std::nullopt;
      if (before) {
        c.heard = true;
        if (!Read(in, c.startStored) || !(in >> c.link)) return std::nullopt;
        // Links were not escaped in this form, so a '%' in one is kept as it stands.
        if (c.link == "-") c.link.clear();
      } else if (!Read(in, c.connectTenths) || !Read(in, c.startStored) || !Read(in, c.heard) ||
                 !Read(in, c.continued) || (named && !ReadOptional(in, c.continues)) || !ReadOptional(in, c.rowEnd) ||
                 !Read(in, c.rowSent) || !Read(in, c.rowReceived) || !(in >> link) || !UnescapeLink(link, c.link)) {
        return std::nullopt;
      }
      if (kind == "R") {
        // The last row has no owner, has both times, and may appear just once.
        if (owner || !c.start || !c.end || state.lastRow_) return std::nullopt;
        state.lastRow_ = std::move(c);
      } else if (!owner) {
        // Without a pid only C is valid, and a complete connection must have both its start and
        // end.
        if (kind != "C" || !c.start || !c.end) return std::nullopt;
        state.complete_.push_back(std::move(c));
      } else {
        const auto p = state.processes_.find(*owner);
        if (p == state.processes_.end()) return std::nullopt;
        auto& slot = kind == "C" ? p->second.current : p->second.ended;
        // A second current or ended connection for one pid is refused, not allowed to replace the
        // first.
        if (slot) return std::nullopt;
        slot = std::move(c);
      }
    } else {
      return std::nullopt;
    }
  }
  for (auto& [pid, p] : state.processes_) {
    // Checked only after all lines are read, since the E line follows its P line.
    if (p.ending != Ending::None && !p.ended) return std::nullopt;
    const auto completed = lastCompleted.find(pid);
    if (completed == lastCompleted.end()) continue;
    // Its block may still come: as before, it counts while that connection waits unstored.
    p.ended = Connection{.id = completed->second};
    // With completed 7, the record starts with nothing but id 7 and becomes a full copy if
    // connection 7 is still among the complete ones.
    for (const Connection& c : state.complete_)
      if (c.id == completed->second) p.ended = c;
    p.ending = Ending::Terminated;
    p.endedStored = true;
  }
  return state;
}
