/*
 * Turns a journal into text and back: a magic line, a state word with a decimal length, then, if
 * there is a cursor, a marker line and the cursor as it is. Parse strips these parts in the same
 * order and gives nothing at the first mismatch.
 */
#include "ingest/ImportJournal.h"

#include <charconv>

namespace {
constexpr std::string_view kMagic = "DIALTALLY-IMPORT 1\n";
constexpr std::string_view kCursor = "cursor\n";

// The trailing space belongs to the word, so Parse strips both in one step.
std::string_view StateWord(ImportJournal::State state) {
  switch (state) {
    case ImportJournal::State::Pending: return "pending ";
    case ImportJournal::State::Committed: return "committed ";
    default: return "idle ";
  }
}
}  // namespace

std::string ImportJournal::Serialize(const ImportJournal& journal) {
  std::string text =
      std::string(kMagic) + std::string(StateWord(journal.state)) + std::to_string(journal.length) + "\n";
  // Parse refuses a marker with nothing behind it, so an empty cursor must leave it out.
  if (!journal.cursor.empty()) text += std::string(kCursor) + journal.cursor;
  return text;
}

std::optional<ImportJournal> ImportJournal::Parse(const std::string& text) {
  std::string_view rest(text);
  if (!rest.starts_with(kMagic)) return std::nullopt;
  rest.remove_prefix(kMagic.size());
  ImportJournal journal;
  bool known = false;
  for (const State state : {State::Pending, State::Committed, State::Idle})
    if (rest.starts_with(StateWord(state))) {
      journal.state = state;
      rest.remove_prefix(StateWord(state).size());
      known = true;
      break;
    }
  if (!known) return std::nullopt;
  const auto r = std::from_chars(rest.data(), rest.data() + rest.size(), journal.length);
  // No digits, a minus sign or a number beyond 64 bits all end here.
  if (r.ec != std::errc{} || r.ptr == rest.data()) return std::nullopt;
  rest.remove_prefix(static_cast<std::size_t>(r.ptr - rest.data()));
  if (!rest.starts_with('\n')) return std::nullopt;
  rest.remove_prefix(1);
  if (rest.empty()) return journal;
  if (!rest.starts_with(kCursor) || rest.size() == kCursor.size()) return std::nullopt;
  // Taken whole, so a cursor may span several lines.
  journal.cursor = std::string(rest.substr(kCursor.size()));
  return journal;
}
