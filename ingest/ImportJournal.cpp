#include "ingest/ImportJournal.h"

#include <charconv>

namespace {
constexpr std::string_view kMagic = "DIALTALLY-IMPORT 1\n";
}

std::string ImportJournal::Serialize(const ImportJournal& journal) {
  return std::string(kMagic) + (journal.state == State::Pending ? "pending " : "committed ") +
         std::to_string(journal.length) + "\n";
}

std::optional<ImportJournal> ImportJournal::Parse(const std::string& text) {
  std::string_view rest(text);
  if (!rest.starts_with(kMagic)) return std::nullopt;
  rest.remove_prefix(kMagic.size());
  ImportJournal journal;
  if (rest.starts_with("pending ")) {
    rest.remove_prefix(8);
  } else if (rest.starts_with("committed ")) {
    journal.state = State::Committed;
    rest.remove_prefix(10);
  } else {
    return std::nullopt;
  }
  const auto r = std::from_chars(rest.data(), rest.data() + rest.size(), journal.length);
  if (r.ec != std::errc{} || r.ptr == rest.data() ||
      std::string_view(r.ptr, static_cast<std::size_t>(rest.data() + rest.size() - r.ptr)) != "\n")
    return std::nullopt;
  return journal;
}
