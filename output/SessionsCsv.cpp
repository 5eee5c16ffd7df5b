#include "output/SessionsCsv.h"

#include <algorithm>

#include "output/CsvFields.h"

std::string SessionsCsv(const SessionTable& table, std::int64_t first, std::int64_t last) {
  std::string out =
      "index,start,end,length,seconds,transmitted,received,comm_cost,serv_cost,crc,timeout,alignment,"
      "overrun,framing,buffer_overrun,incomplete\n";
  first = std::max<std::int64_t>(first, 0);
  last = std::min(last, static_cast<std::int64_t>(table.size()) - 1);
  for (std::int64_t i = first; i <= last; ++i) {
    const SessionRecord& r = table[static_cast<std::size_t>(i)];
    out += std::to_string(i) + ',' + CsvField(r.startTime) + ',' + CsvField(r.endTime) + ',' +
           r.lengthText.value_or("") + ',' + std::to_string(r.lengthSeconds) + ',' + std::to_string(r.transmitted) +
           ',' + std::to_string(r.received) + ',' + CsvField(r.commCost) + ',' + CsvField(r.servCost);
    for (std::int16_t counter : {r.crcErrors, r.timeoutErrors, r.alignmentErrors, r.overrunErrors, r.framingErrors,
                                 r.bufferOverrunErrors, r.incompletePackets})
      out += ',' + std::to_string(counter);
    out += '\n';
  }
  return out;
}
