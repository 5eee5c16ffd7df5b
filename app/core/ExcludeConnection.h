#pragma once
// The texts of taking a connection out of every sum and bringing it back
// (MainWindowPresenter::ExcludeConnection).
inline constexpr const char* kExcludeConnectionText = "Exclude Connection";
inline constexpr const char* kIncludeConnectionText = "Include Connection";
inline constexpr const char* kConnectionExcludedText = "Connection excluded from every sum.";
inline constexpr const char* kConnectionIncludedText = "Connection included again.";
// Shown on an excluded row of the log grid.
inline constexpr const char* kExcludedRowTip =
    "Excluded: left out of every sum, report and export. Right-click it and choose Include Connection to bring it "
    "back.";
inline constexpr const char* kExclusionNotSaved = "The change could not be saved in the log.\r\r";
