/*
 * Packs the cursors into one text and back, and takes that text out of the import journal. After a
 * magic line, each entry is a header of name, last start and byte count, then that many bytes and
 * a newline. The count lets a cursor hold spaces and newlines itself, which a name must not.
 */
#include "ingest/SourceCursors.h"

#include <charconv>

#include "ingest/ImportJournal.h"

namespace {
constexpr std::string_view kMagic = "sources 1\n";

// The whole text must be one number: empty, overflowing or followed by anything else gives
// nothing. A minus sign passes, so a length is checked for it separately.
std::optional<std::int64_t> Number(std::string_view text) {
  std::int64_t n = 0;
  const auto r = std::from_chars(text.data(), text.data() + text.size(), n);
  if (r.ec != std::errc{} || r.ptr != text.data() + text.size()) return std::nullopt;
  return n;
}

// The next word of a header line, taken off its front.
std::string_view Word(std::string_view& line) {
  // Without a space the rest of the line is the word; a call after that gives an empty one, which
  // Number refuses.
  const auto space = line.find(' ');
  const std::string_view word = line.substr(0, space);
  line.remove_prefix(space == std::string_view::npos ? line.size() : space + 1);
  return word;
}
}  // namespace

std::string SerializeSourceCursors(const SourceCursors& cursors) {
  // No cursor at all is no text, so that a journal without one can go.
  if (cursors.empty()) return {};
  std::string text(kMagic);
  for (const auto& [name, c] : cursors)
    text += name + ' ' + (c.lastStart ? std::to_string(c.lastStart->seconds) : "-") + ' ' +
            std::to_string(c.text.size()) + '\n' + c.text + '\n';
  return text;
}

std::optional<SourceCursors> ParseSourceCursors(std::string_view text) {
  SourceCursors cursors;
  if (text.empty()) return cursors;
  if (!text.starts_with(kMagic)) {
    // One cursor, as journals kept it before: the journal reader's, or the files'.
    cursors[text.starts_with("pppd-journal ") ? kJournalSource : kLogFilesSource].text = std::string(text);
    return cursors;
  }
  text.remove_prefix(kMagic.size());
  while (!text.empty()) {
    const auto nl = text.find('\n');
    if (nl == std::string_view::npos) return std::nullopt;
    std::string_view header = text.substr(0, nl);
    text.remove_prefix(nl + 1);
    const std::string_view name = Word(header);
    const std::string_view start = Word(header);
    const auto length = Number(Word(header));
    // The size is checked before the closing newline is looked up, as that lookup has no bounds
    // check. The one more is that newline: "files - 3" needs four bytes after its header.
    if (name.empty() || !header.empty() || !length || *length < 0 ||
        text.size() < static_cast<std::uint64_t>(*length) + 1 || text[static_cast<std::size_t>(*length)] != '\n')
      return std::nullopt;
    SourceCursor& c = cursors[std::string(name)];
    if (start != "-") {
      const auto seconds = Number(start);
      if (!seconds) return std::nullopt;
      c.lastStart = DateTime{*seconds};
    }
    c.text = std::string(text.substr(0, static_cast<std::size_t>(*length)));
    text.remove_prefix(static_cast<std::size_t>(*length) + 1);
  }
  return cursors;
}

std::optional<SourceCursors> ReadSourceCursors(FileSystem& fs, const std::string& programDir) {
  FileError error = FileError::None;
  const auto text = fs.ReadWholeFile(JoinPath(programDir, kImportJournalName), error);
  if (!text) {
    // Only a missing journal counts as a fresh start; another error must not pass for one, or the
    // places reached would be lost.
    if (error == FileError::NotFound) return SourceCursors{};
    return std::nullopt;
  }
  const auto journal = ImportJournal::Parse(*text);
  if (!journal) return std::nullopt;
  return ParseSourceCursors(journal->cursor);
}
