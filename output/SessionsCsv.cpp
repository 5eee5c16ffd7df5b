#include "output/SessionsCsv.h"

#include <algorithm>
#include <charconv>
#include <string_view>

#include "store/Durations.h"

namespace {

// The CSV of every connection, written with std::to_chars: a log of years has hundreds
// of thousands of rows. A row is made in a buffer of its own and added to the output
// in one piece, since a string's append per field costs more than the field.
class CsvWriter {
 public:
  CsvWriter(std::string& out, const CsvStyle& style) : out_(out), style_(style) {}

  void Number(std::int64_t n) { p_ = std::to_chars(p_, p_ + 24, n).ptr; }
  void Time(const std::optional<DateTime>& t) {
    if (t) p_ = FormatIsoDateTimeTo(p_, *t);
  }
  void Amount(const std::optional<Money>& m) {
    if (!m) return;
    char* const start = p_;
    p_ = FormatMoneyFixed4To(p_, *m);
    if (style_.decimalPoint != '.') std::replace(start, p_, '.', style_.decimalPoint);
  }
  void Length(std::int64_t seconds) { p_ = FormatLengthTo(p_, seconds); }
  void Separator() { *p_++ = style_.separator; }
  void EndRow() {
    *p_++ = '\n';
    out_.append(row_, p_);
    p_ = row_;
  }

 private:
  // Every field takes at most this much, and a row has 16 fields and a line end: the
  // buffer cannot overflow.
  static constexpr std::size_t kLongestField = 32;
  std::string& out_;
  const CsvStyle& style_;
  char row_[17 * (kLongestField + 1)];
  char* p_ = row_;
};

}  // namespace

std::string SessionsCsv(const SessionTable& table, std::int64_t first, std::int64_t last, const CsvStyle& style) {
  std::string out =
      "index,start,end,length,seconds,transmitted,received,comm_cost,serv_cost,crc,timeout,alignment,"
      "overrun,framing,buffer_overrun,incomplete\n";
  std::replace(out.begin(), out.end(), ',', style.separator);
  first = std::max<std::int64_t>(first, 0);
  last = std::min(last, static_cast<std::int64_t>(table.size()) - 1);
  if (last >= first) out.reserve(static_cast<std::size_t>(last - first + 1) * 112 + out.size());
  CsvWriter csv(out, style);
  for (std::int64_t i = first; i <= last; ++i) {
    const SessionRecord& r = table[static_cast<std::size_t>(i)];
    if (!IsCounted(r)) continue;  // taken out by the user: exported no more than summed
    csv.Number(i);
    csv.Separator();
    csv.Time(r.startTime);
    csv.Separator();
    csv.Time(r.endTime);
    csv.Separator();
    if (HasLength(r)) csv.Length(r.lengthSeconds);
    for (std::int64_t n : {std::int64_t{r.lengthSeconds}, std::int64_t{r.transmitted}, std::int64_t{r.received}}) {
      csv.Separator();
      csv.Number(n);
    }
    csv.Separator();
    csv.Amount(r.commCost);
    csv.Separator();
    csv.Amount(r.servCost);
    for (std::int16_t counter : {r.crcErrors, r.timeoutErrors, r.alignmentErrors, r.overrunErrors, r.framingErrors,
                                 r.bufferOverrunErrors, r.incompletePackets}) {
      csv.Separator();
      csv.Number(counter);
    }
    csv.EndRow();
  }
  return out;
}
