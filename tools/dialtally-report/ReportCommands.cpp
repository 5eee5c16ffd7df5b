#include "ReportCommands.h"

#include "ingest/PPPLogImport.h"
#include "store/Durations.h"
#include "store/EventFile.h"
#include "store/SessionTableBuilder.h"

namespace {

std::string Field(const std::optional<DateTime>& t) { return t ? FormatIsoDateTime(*t) : ""; }
std::string Field(const std::optional<Money>& m) { return m ? FormatMoneyFixed4(*m) : ""; }

}  // namespace

int RunImport(ReportContext& ctx) {
  const ImportResult result = ImportPPPLog(ctx.fs, ctx.system);
  ctx.out << "imported " << result.events << " events\n";
  return result.ok ? 0 : 1;
}

int RunSessions(ReportContext& ctx) {
  std::vector<LogEvent> events;
  ReadEventFile(ctx.fs, JoinPath(ctx.system.ProgramDirectory(), kSessionLogName), events);
  SessionTable table;
  BuildSessionTable(events, table);
  events = {};
  ComputeDurations(table, 0);
  std::string out =
      "index,start,end,length,seconds,transmitted,received,comm_cost,serv_cost,crc,timeout,alignment,"
      "overrun,framing,buffer_overrun,incomplete\n";
  for (std::size_t i = 0; i < table.size(); ++i) {
    const SessionRecord& r = table[i];
    out += std::to_string(i) + ',' + Field(r.vStartTime) + ',' + Field(r.vEndTime) + ',' +
           r.vLength.value_or("") + ',' + std::to_string(r.lLengthSeconds) + ',' +
           std::to_string(r.lTransmitted) + ',' + std::to_string(r.lReceived) + ',' + Field(r.vCommCost) +
           ',' + Field(r.vServCost);
    for (std::int16_t counter : {r.iErrCRC, r.iErrTimeOut, r.iErrAlign, r.iErrOverrun, r.iErrFraming,
                                 r.iErrBufOverrun, r.iErrIncomplPack})
      out += ',' + std::to_string(counter);
    out += '\n';
  }
  ctx.out << out;
  return 0;
}
