#pragma once
// A connection whose process went silent may be taken for gone and stored, ending at
// its last line, before other connections; when it speaks again its rest is stored
// after those as a row of its own that begins where the stored one ended, followed
// right after its start by an EV_CONNECTION_CONTINUED record (types/EventCodes.h)
// that names the stored row by its start. The rebuild joins the two into one row, so
// the connection is priced once. A rebuild that does not know the record passes it
// over and shows the two rows, whose lengths and bytes still add up.
#include <cstddef>
#include <optional>
#include <vector>

#include "store/SessionRecord.h"
#include "types/DateTime.h"

struct ContinuationMark {
  std::size_t row = 0;  // the rest's row, in log order
  DateTime of;          // the start of the row it continues, as stored
  friend bool operator==(const ContinuationMark&, const ContinuationMark&) = default;
};

// The row that rows[mark.row] continues: the latest before it that starts at mark.of
// and ends where the rest starts. Nothing when there is none (the rest then stays a
// row of its own) or when the rest has no end yet.
std::optional<std::size_t> ContinuedRow(const SessionTable& rows, const ContinuationMark& mark,
                                        const std::vector<bool>& joined);

// Joins each rest into the row it continues and takes it out of the table. rows are in
// log order; marks in the order read. A rest without an end that is the last row waits:
// its mark stays in marks, with the row's new index. The marks of rests that continue
// no row there go to unjoined, when given. True when the last row was a rest and was joined.
bool JoinContinuations(SessionTable& rows, std::vector<ContinuationMark>& marks,
                       std::vector<ContinuationMark>* unjoined = nullptr);

// Adds the rest's end and counts to the row it continues.
void JoinRows(SessionRecord& into, const SessionRecord& rest);
