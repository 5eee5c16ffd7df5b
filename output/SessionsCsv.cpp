#include "output/SessionsCsv.h"

#include <algorithm>
#include <charconv>
#include <string_view>

namespace {

// The CSV of every connection, written with std::to_chars into one buffer: a log of
// years has hundreds of thousands of rows.
class CsvWriter {
 public:
  explicit CsvWriter(std::string& out) : out_(out) {}

  void Number(std::int64_t n) {
    char buf[24];
    out_.append(buf, std::to_chars(buf, buf + sizeof buf, n).ptr);
  }
  void Time(const std::optional<DateTime>& t) {
    if (!t) return;
    const CivilTime c = ToCivil(*t);
    char buf[24];
    char* p = buf;
    p = Padded(p, c.year, 4);
    *p++ = '-';
    p = Padded(p, c.month, 2);
    *p++ = '-';
    p = Padded(p, c.day, 2);
    *p++ = ' ';
    p = Padded(p, c.hour, 2);
    *p++ = ':';
    p = Padded(p, c.minute, 2);
    *p++ = ':';
    p = Padded(p, c.second, 2);
    out_.append(buf, p);
  }
  void Amount(const std::optional<Money>& m) {
    if (!m) return;
    // As FormatMoneyFixed4: sign, whole units, and always four decimals.
    const bool negative = m->units < 0;
    const auto magnitude =
        negative ? 0ULL - static_cast<unsigned long long>(m->units) : static_cast<unsigned long long>(m->units);
    char buf[32];
    char* p = buf;
    if (negative) *p++ = '-';
    p = std::to_chars(p, buf + 24, magnitude / 10000).ptr;
    *p++ = '.';
    p = Padded(p, static_cast<int>(magnitude % 10000), 4);
    out_.append(buf, p);
  }
  void Text(std::string_view text) { out_ += text; }
  void Comma() { out_ += ','; }

 private:
  // The digits of a value below 10^width, zero-padded on the left.
  static char* Padded(char* p, int value, int width) {
    for (int i = width - 1; i >= 0; --i, value /= 10) p[i] = static_cast<char>('0' + value % 10);
    return p + width;
  }

  std::string& out_;
};

}  // namespace

std::string SessionsCsv(const SessionTable& table, std::int64_t first, std::int64_t last) {
  std::string out =
      "index,start,end,length,seconds,transmitted,received,comm_cost,serv_cost,crc,timeout,alignment,"
      "overrun,framing,buffer_overrun,incomplete\n";
  first = std::max<std::int64_t>(first, 0);
  last = std::min(last, static_cast<std::int64_t>(table.size()) - 1);
  if (last >= first) out.reserve(static_cast<std::size_t>(last - first + 1) * 112 + out.size());
  CsvWriter csv(out);
  for (std::int64_t i = first; i <= last; ++i) {
    const SessionRecord& r = table[static_cast<std::size_t>(i)];
    csv.Number(i);
    csv.Comma();
    csv.Time(r.startTime);
    csv.Comma();
    csv.Time(r.endTime);
    csv.Comma();
    csv.Text(r.lengthText ? std::string_view(*r.lengthText) : std::string_view());
    for (std::int64_t n : {std::int64_t{r.lengthSeconds}, std::int64_t{r.transmitted}, std::int64_t{r.received}}) {
      csv.Comma();
      csv.Number(n);
    }
    csv.Comma();
    csv.Amount(r.commCost);
    csv.Comma();
    csv.Amount(r.servCost);
    for (std::int16_t counter : {r.crcErrors, r.timeoutErrors, r.alignmentErrors, r.overrunErrors, r.framingErrors,
                                 r.bufferOverrunErrors, r.incompletePackets}) {
      csv.Comma();
      csv.Number(counter);
    }
    csv.Text("\n");
  }
  return out;
}
