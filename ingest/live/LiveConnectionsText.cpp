// The recorder's cursor as text: a line for the boot, then one line per link up.
#include <charconv>

#include "ingest/live/LiveConnections.h"

namespace {
// Load takes any other opening for damage, so cursors already stored stop loading if this changes.
constexpr std::string_view kMagic = "live 1\n";

// Names may hold anything; in the cursor they are one word.
std::string Escape(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  // An empty text becomes a lone "%", which no other text yields: a real percent sign comes out as
  // "%25".
  std::string out = text.empty() ? "%" : "";
  for (const char ch : text) {
    // Unsigned, as a negative char would index kHex out of its range.
    const auto c = static_cast<unsigned char>(ch);
    // Spaces part the words and line breaks the lines, so neither may stay: "my link" becomes
    // "my%20link".
    if (c <= ' ' || c == '%' || c >= 0x7F) {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 15];
    } else {
      out += ch;
    }
  }
  return out;
}

// Takes capitals only, as Escape writes them; -1 for anything else.
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::optional<std::string> Unescape(std::string_view word) {
  if (word == "%") return std::string();
  std::string out;
  for (std::size_t i = 0; i < word.size(); ++i) {
    if (word[i] != '%') {
      out += word[i];
      continue;
    }
    // Both digits must be there: in "a%4" i is 1, and 1 + 2 reaches the size 3, so the word is
    // refused.
    if (i + 2 >= word.size()) return std::nullopt;
    const int high = HexDigit(word[i + 1]), low = HexDigit(word[i + 2]);
    if (high < 0 || low < 0) return std::nullopt;
    out += static_cast<char>(high * 16 + low);
    i += 2;
  }
  return out;
}

template <typename Number>
std::optional<Number> Parse(std::string_view word) {
  Number n{};
  const auto r = std::from_chars(word.data(), word.data() + word.size(), n);
  // from_chars stops quietly at the first character that does not fit, so "12x" is caught by the
  // end pointer and a number too large by the error code.
  if (word.empty() || r.ec != std::errc{} || r.ptr != word.data() + word.size()) return std::nullopt;
  return n;
}

std::string Optional(const std::optional<std::uint64_t>& value) { return value ? std::to_string(*value) : "-"; }

// The views point into the caller's text. Two spaces in a row give an empty word, which Parse
// refuses.
std::vector<std::string_view> Words(std::string_view line) {
  std::vector<std::string_view> words;
  while (!line.empty()) {
    const auto space = line.find(' ');
    words.push_back(line.substr(0, space));
    line.remove_prefix(space == std::string_view::npos ? line.size() : space + 1);
  }
  return words;
}
}  // namespace

// Ended connections and notes are not in the text, so whoever stores it must store the events of
// TakeEvents along with it, as Checkpoint does.
std::string LiveConnections::Save() const {
  std::string text(kMagic);
  text += "boot " + Escape(boot_) + "\n";
  for (const LiveLink& l : open_)
    text += "link " + Escape(l.key) + ' ' + Escape(l.activation) + ' ' + Escape(l.counterSource) + ' ' +
            std::to_string(l.start.seconds) + ' ' + std::to_string(l.startSteady) + ' ' +
            std::to_string(l.lastSeen.seconds) + ' ' + std::to_string(l.lastSteady) + ' ' +
            std::to_string(l.transmitted) + ' ' + std::to_string(l.received) + ' ' + Optional(l.lastTransmitted) + ' ' +
            Optional(l.lastReceived) + (l.pppdLogsIt ? " pppd" : "") + '\n';
  return text;
}

std::optional<LiveConnections> LiveConnections::Load(std::string_view text, std::uint64_t maxBytesPerSecond) {
  LiveConnections live(maxBytesPerSecond);
  // No boot is set here, so BeginRun finds no earlier boot to end links for.
  if (text.empty()) return live;
  if (!text.starts_with(kMagic)) return std::nullopt;
  text.remove_prefix(kMagic.size());
  bool boot = false;
  while (!text.empty()) {
    const auto nl = text.find('\n');
    // Save ends each line with a break; a last line without one was cut off, and its final number
    // may be short.
    if (nl == std::string_view::npos) return std::nullopt;
    const auto words = Words(text.substr(0, nl));
    text.remove_prefix(nl + 1);
    // A second boot line fails this test and is then refused below, as its first word is not
    // "link".
    if (words.size() == 2 && words[0] == "boot" && !boot) {
      const auto id = Unescape(words[1]);
      if (!id) return std::nullopt;
      live.boot_ = *id;
      boot = true;
      continue;
    }
    // A cursor of before pppd's links were marked has no thirteenth word.
    if ((words.size() != 12 && !(words.size() == 13 && words[12] == "pppd")) || words[0] != "link" || !boot)
      return std::nullopt;
    LiveLink l;
    const auto key = Unescape(words[1]), activation = Unescape(words[2]), source = Unescape(words[3]);
    const auto start = Parse<std::int64_t>(words[4]), startSteady = Parse<std::int64_t>(words[5]);
    const auto lastSeen = Parse<std::int64_t>(words[6]), lastSteady = Parse<std::int64_t>(words[7]);
    const auto sent = Parse<std::int64_t>(words[8]), received = Parse<std::int64_t>(words[9]);
    // Steady times may be any number, since End copes with a difference that overflows or is
    // negative.
    if (!key || key->empty() || !activation || !source || !start || !startSteady || !lastSeen || !lastSteady || !sent ||
        !received || *sent < 0 || *received < 0 || !IsValidDateTime(DateTime{*start}) ||
        !IsValidDateTime(DateTime{*lastSeen}))
      return std::nullopt;
    l.key = *key;
    l.activation = *activation;
    l.counterSource = *source;
    l.start = DateTime{*start};
    l.startSteady = *startSteady;
    l.lastSeen = DateTime{*lastSeen};
    l.lastSteady = *lastSteady;
    l.transmitted = *sent;
    l.received = *received;
    l.pppdLogsIt = words.size() == 13;
    for (const auto& [word, last] : {std::pair{words[10], &l.lastTransmitted}, std::pair{words[11], &l.lastReceived}}) {
      // The counter stays unset, so the next reading only becomes the baseline and adds nothing.
      if (word == "-") continue;
      const auto value = Parse<std::uint64_t>(word);
      if (!value) return std::nullopt;
      *last = *value;
    }
    // Update finds a link by its key and stops at the first match, so two links with one key
    // cannot be told apart.
    for (const LiveLink& other : live.open_)
      if (other.key == l.key) return std::nullopt;
    live.open_.push_back(std::move(l));
  }
  // Catches a text that holds nothing after the opening line.
  if (!boot) return std::nullopt;
  return live;
}
