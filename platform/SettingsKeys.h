#pragma once
// Every section and key of the settings file. They are stored in users' files, so a
// name here never changes, misspellings included; a new setting gets a new key.
#include <string>

// The tariffs, written whole with the version that wrote them.
inline constexpr const char* kCostsSection = "Costs";
inline constexpr const char* kSettingsVersionKey = "sVersion";
inline constexpr const char* kConnectSecondsKey = "vAditionalConnectSeconds";
inline constexpr const char* kCommCostsOnKey = "bCommCosts";
inline constexpr const char* kCommConnectKey = "vCommConnect";
inline constexpr const char* kCommRateDelayKey = "vCommRateDelayMinutes";
// vCommRate1 to vCommRate3: the rate of each zone.
inline std::string CommRateKey(int zone) { return "vCommRate" + std::to_string(zone); }
// vCommRatesDay1 to vCommRatesDay7: each weekday's zones, hour by hour.
inline std::string CommRatesDayKey(int day) { return "vCommRatesDay" + std::to_string(day); }
inline constexpr const char* kHolidaysKey = "vHolidays";
inline constexpr const char* kHolidayRatesDayKey = "vHolidayRatesDay";
inline constexpr const char* kServCostsOnKey = "bServCosts";
inline constexpr const char* kServConnectKey = "vServConnect";
inline constexpr const char* kServMinuteKey = "vServMinute";
inline constexpr const char* kServFlatMonthKey = "vServFlatMonth";
inline constexpr const char* kServRoundingKey = "bServRounding";
inline constexpr const char* kServDataKey = "vServDataMb";

// The billing period and its limits.
inline constexpr const char* kBillingSection = "Billing";
inline constexpr const char* kPeriodStartDayKey = "iPeriodStartDay";
inline constexpr const char* kBudgetKey = "vBudget";
// The data allowance stays in megabytes whatever unit it is shown in, so that every
// whole number of megabytes reads the same in an older copy of the program, and a
// fraction (a MiB or GiB allowance) is one that copy names as unreadable instead
// of misreading. The unit is a key of its own; without it the unit is MB.
inline constexpr const char* kDataAllowanceKey = "iDataAllowanceMb";
inline constexpr const char* kDataAllowanceUnitKey = "sDataAllowanceUnit";
inline constexpr const char* kAllowanceBytesKey = "sAllowanceBytes";
inline constexpr const char* kTimeAllowanceKey = "iTimeAllowanceMinutes";

// Where the connections come from.
inline constexpr const char* kConnectionsSection = "Connections";
inline constexpr const char* kSourceKey = "Source";
inline constexpr const char* kLogFileKey = "LogFile";

// The period shown at exit.
inline constexpr const char* kSelectionSection = "Sel";
inline constexpr const char* kSelectionEnabledKey = "fSelEnabled";
inline constexpr const char* kSelectionStartKey = "vSelStartDate";
inline constexpr const char* kSelectionEndKey = "vSelEndDate";
inline constexpr const char* kSelectionToEndKey = "fSelToEnd";

// What the program has done once: the first start, the warnings already given.
inline constexpr const char* kStateSection = "State";
// Written once the first activation is over, so that logging is switched on at the
// program's first start only.
inline constexpr const char* kFirstStartKey = "bFirstStartDone";
inline constexpr const char* kWarnedPeriodKey = "sWarnedPeriod";
inline constexpr const char* kWarningsShownKey = "sWarningsShown";

// The last form chosen for exported connections.
inline constexpr const char* kExportSection = "Export";
inline constexpr const char* kCsvFormKey = "sCsvForm";

// How the windows look: the classic grey look unless the desktop's is followed.
inline constexpr const char* kLookSection = "Look";
inline constexpr const char* kFollowDesktopKey = "bFollowDesktop";

// Where the main window stood when it was last closed: its inside (menu bar to status
// bar) in the desktop's pixels, and whether it was maximised.
inline constexpr const char* kWindowSection = "Window";
inline constexpr const char* kWindowLeftKey = "iLeft";
inline constexpr const char* kWindowTopKey = "iTop";
inline constexpr const char* kWindowWidthKey = "iWidth";
inline constexpr const char* kWindowHeightKey = "iHeight";
inline constexpr const char* kWindowMaximizedKey = "bMaximized";

// The recorder of live connections (dialtally-recorder).
inline constexpr const char* kRecorderSection = "Recorder";
// How often the counts of the links up are stored, in seconds.
inline constexpr const char* kCheckpointSecondsKey = "iCheckpointSeconds";
// Links to count besides the metered ones, and links never to count: interface names,
// connection names or UUIDs, separated by commas.
inline constexpr const char* kAlsoCountLinksKey = "sAlsoCountLinks";
inline constexpr const char* kNeverCountLinksKey = "sNeverCountLinks";
