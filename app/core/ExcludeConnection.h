#pragma once
// The texts of taking a connection out of every sum and bringing it back
// (MainWindowPresenter::ExcludeConnection), shown through Tr("Exclusion", ...).
#include "platform/Translation.h"

inline constexpr const char* kExcludeConnectionText = TR_NOOP("Exclusion", "Exclude Connection");
inline constexpr const char* kIncludeConnectionText = TR_NOOP("Exclusion", "Include Connection");
inline constexpr const char* kConnectionExcludedText = TR_NOOP("Exclusion", "Connection excluded from every sum.");
inline constexpr const char* kConnectionIncludedText = TR_NOOP("Exclusion", "Connection included again.");
// Shown on an excluded row of the log grid.
inline constexpr const char* kExcludedRowTip =
    TR_NOOP("Exclusion",
            "Excluded: left out of every sum, report and export. Right-click it and choose Include Connection to "
            "bring it back.");
// Followed by the reason, a sentence of its own.
inline constexpr const char* kExclusionNotSaved = TR_NOOP("Exclusion", "The change could not be saved in the log.\r\r");
