/*
 * Builds session records and midnight times for the view tests from plain calendar numbers.
 */
#pragma once
#include "platform/FixedRegionalFormats.h"
#include "store/Durations.h"
#include "store/SessionRecord.h"

// A session from its start and length; costs optional.
inline SessionRecord Session(int y, int mo, int d, int h, int mi, int s, int seconds,
                             std::optional<Money> comm = std::nullopt, std::optional<Money> serv = std::nullopt) {
  SessionRecord r;
  r.startTime = MakeDateTime(y, mo, d, h, mi, s);
  // Derived from the start, so start, end and length agree; the date has to be a valid one, as the
  // start is dereferenced here.
  r.endTime = DateTime{r.startTime->seconds + seconds};
  r.lengthSeconds = seconds;
  r.commCost = comm;
  r.servCost = serv;
  return r;
}

inline DateTime Day(int y, int mo, int d) { return *MakeDateTime(y, mo, d, 0, 0, 0); }
