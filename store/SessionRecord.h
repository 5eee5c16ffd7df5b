#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "types/DateTime.h"
#include "types/Money.h"

// One connection, rebuilt from the events on every full refresh.
struct SessionRecord {
  std::optional<DateTime> vStartTime;
  std::optional<DateTime> vEndTime;
  std::optional<std::string> vLength;  // "h:mm:ss", hours not padded
  std::int32_t lLengthSeconds = 0;
  std::int32_t lTransmitted = 0;
  std::int32_t lReceived = 0;
  std::optional<Money> vCommCost;
  std::optional<Money> vServCost;
  std::int16_t iErrCRC = 0;
  std::int16_t iErrTimeOut = 0;
  std::int16_t iErrAlign = 0;
  std::int16_t iErrOverrun = 0;
  std::int16_t iErrFraming = 0;
  std::int16_t iErrBufOverrun = 0;
  std::int16_t iErrIncomplPack = 0;

  friend bool operator==(const SessionRecord&, const SessionRecord&) = default;
};

// Never empty: an empty log is one blank record. Indexes are std::size_t, so a
// log of many years is not cut at 32,768 connections.
using SessionTable = std::vector<SessionRecord>;

// One record and no length: what the views treat as an empty log.
bool IsEmptyTable(const SessionTable& table);
