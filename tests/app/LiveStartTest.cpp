// The recorder's links as a source for the window's model: offered at the first start
// while NetworkManager runs and pppd has nothing, the indicator telling whether a
// recorder runs, and Update Log bringing in what the recorder stored.
#include <gtest/gtest.h>

#include <algorithm>

#include "ModelFixture.h"
#include "ingest/ConnectionSourceSettings.h"
#include "ingest/live/LiveRecorder.h"
#include "ingest/live/LiveSource.h"
#include "ingest/pppd/PppdLogFilesSource.h"
#include "platform/SettingsKeys.h"
#include "support/AppendConnection.h"

namespace {

// Runs the window's model through whole starts, with a pppd log, the NetworkManager flag, stored
// settings and scripted answers laid out beforehand, then checks what was shown and what was
// stored. No recorder process is involved in the indicator tests: holding the lock file from
// RunRecorder stands for a running one, and letting go of it for its end. Settings and files
// belong to the fixture, not to the model, so a second Start finds what the first one left. The
// last test drives a LiveRecorder on the same files and reads its connection back through the
// grid.
const char* const kPppdLines =
    "2024-11-10T17:02:09.5+00:00 host pppd[485]: Connect: ppp0 <--> /dev/ttyUSB0\n"
    "2024-11-10T17:40:51.5+00:00 host pppd[485]: Sent 1234 bytes, received 5678 bytes.\n"
    "2024-11-10T17:40:51.5+00:00 host pppd[485]: Connection terminated.\n";

constexpr Color kGreen = Color::Rgb(0, 255, 0);
constexpr Color kRed = Color::Rgb(255, 0, 0);

struct LiveStart : ModelFixture {
  std::string Log() const { return files.dir / "syslog"; }
  bool Asked() const {
    return std::any_of(boxes.shown.begin(), boxes.shown.end(),
                       [](const ScriptedBoxes::Shown& s) { return s.text == kLiveSourceOffer; });
  }
  std::string IndicatorText() const {
    const auto texts = enable.Texts();
    return texts.empty() ? "" : texts.back();
  }
  // The lock lasts as long as the returned pointer, so the caller has to keep it: a dropped result
  // is a recorder that stops at once. The error is not passed on; a null pointer is the only sign
  // of failure.
  std::unique_ptr<FileLock> RunRecorder() {
    FileError error = FileError::None;
    return files.fs.LockFile(files.dir / kRecorderLockName, false, error);
  }
};

// Where no offer is expected the answer is still Ok, so an offer shown by mistake would be
// accepted and show up as a wrong stored key too.
struct FirstStartCase {
  const char* name;
  bool pppdHasLines;
  bool networkManagerRunning;
  MessageAnswer answer;
  bool asked;
  const char* chosenKey;  // nullptr: nothing stored, the driver log stays
};

// LiveStart already derives from testing::Test, so only WithParamInterface is added; TestWithParam
// would bring in a second Test base.
struct FirstStartTable : LiveStart, ::testing::WithParamInterface<FirstStartCase> {};

TEST_P(FirstStartTable, OffersTheLiveLinksOnlyWhenPppdHasNothingAndNetworkManagerRuns) {
  const FirstStartCase& c = GetParam();
  // The log file exists in both cases. Without pppd's lines it holds one line of the kernel, so
  // the candidate is found and read but yields nothing.
  WriteFile(Log(), c.pppdHasLines ? kPppdLines : "Nov 10 17:02:09 host kernel: nothing of pppd\n");
  pppdLogCandidates = {Log()};
  networkManagerRunning = c.networkManagerRunning;
  boxes.answers = {c.answer};
  Start();
  EXPECT_EQ(Asked(), c.asked);
  const ConnectionSourceSettings chosen = LoadConnectionSource(settings);
  EXPECT_EQ(chosen.chosen, c.chosenKey != nullptr);
  if (c.chosenKey) {
    EXPECT_EQ(chosen.key, c.chosenKey);
  }
  // Asked once: the next start keeps what this one decided.
  boxes.shown.clear();
  // Log, NetworkManager flag and settings are as before. In the declined case no source was
  // stored, so silence here shows that the refusal itself is remembered.
  Start();
  EXPECT_FALSE(Asked());
  EXPECT_EQ(LoadConnectionSource(settings).key, chosen.key);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, FirstStartTable, ::testing::Values(
    FirstStartCase{"PppdAndNetworkManager", true,  true,  MessageAnswer::Ok,     false, kPppdLogFilesSourceKey},
    FirstStartCase{"PppdOnly",              true,  false, MessageAnswer::Ok,     false, kPppdLogFilesSourceKey},
    FirstStartCase{"NetworkManagerTaken",   false, true,  MessageAnswer::Ok,     true,  kLiveSourceKey},
    FirstStartCase{"NetworkManagerDeclined", false, true, MessageAnswer::Cancel, true,  nullptr},
    FirstStartCase{"Neither",               false, false, MessageAnswer::Ok,     false, nullptr}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST_F(LiveStart, TheOfferTakenSaysHowToStartTheRecorderAndTheIndicatorThatNoneRuns) {
  networkManagerRunning = true;
  // No pppd log is named and no answer scripted: the offer appears because pppd has nothing, and
  // the test relies on ScriptedBoxes accepting by default.
  Start();
  ASSERT_TRUE(Asked());
  const auto offer = std::find_if(boxes.shown.begin(), boxes.shown.end(),
                                  [](const ScriptedBoxes::Shown& s) { return s.text == kLiveSourceOffer; });
  EXPECT_EQ(offer->icon, MessageIcon::Question);
  EXPECT_EQ(offer->buttons, MessageButtons::OkCancel);
  EXPECT_NE(offer->text.find("systemctl --user enable --now dialtally-recorder"), std::string::npos);
  const auto texts = StatusTexts();
  EXPECT_NE(std::find(texts.begin(), texts.end(), kLiveChosenText), texts.end());
  EXPECT_EQ(IndicatorText(), "Recorder Off");
  EXPECT_EQ(enable.BackColor(), kRed);
  EXPECT_FALSE(model->LoggingShownOn());
}

// The explained text is expected twice: as the reason given with the logging command, and in the
// message box that a click brings up.
struct IndicatorCase {
  const char* name;
  bool running;
  const char* text;
  Color back;
  const char* explained;
};

struct RecorderIndicator : LiveStart, ::testing::WithParamInterface<IndicatorCase> {};

TEST_P(RecorderIndicator, SaysWhetherTheRecorderRunsAndExplainsInsteadOfSwitching) {
  const IndicatorCase& c = GetParam();
  ASSERT_TRUE(SaveConnectionSource(settings, {kLiveSourceKey, "", true}));
  // Gives the registry a logging switch that could be changed; without one the comparison at the
  // end would prove little.
  Adapter("0000", "00");
  const std::string registry = RegistryText();
  // Taken before Start, so that the first painting already finds it, and held to the end of the
  // test.
  const auto recorder = c.running ? RunRecorder() : nullptr;
  Start();
  EXPECT_EQ(IndicatorText(), c.text);
  EXPECT_EQ(enable.BackColor(), c.back);
  EXPECT_EQ(view.loggingCommandEnabled, std::optional(true));
  EXPECT_EQ(view.loggingCommandReason, c.explained);
  EXPECT_EQ(view.loggingCommand, std::optional(c.running));

  // Drops whatever the start showed, so the two boxes counted below come from the menu command and
  // the click on the indicator, one each.
  boxes.shown.clear();
  model->LoggingCommand();
  model->LoggingIndicatorMouseDown(MouseButton::Left);
  ASSERT_EQ(boxes.shown.size(), 2u);
  for (const ScriptedBoxes::Shown& shown : boxes.shown) {
    EXPECT_EQ(shown.text, c.explained);
    EXPECT_EQ(shown.icon, MessageIcon::Information);
  }
  EXPECT_EQ(RegistryText(), registry);  // the driver's logging switch is left alone
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, RecorderIndicator, ::testing::Values(
    IndicatorCase{"Running", true,  "Recorder On",  kGreen, kRecorderRunningText},
    IndicatorCase{"Stopped", false, "Recorder Off", kRed,   kRecorderStoppedText}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST_F(LiveStart, TheIndicatorFollowsARecorderStartedOrStoppedAtTheNextTick) {
  ASSERT_TRUE(SaveConnectionSource(settings, {kLiveSourceKey, "", true}));
  Start();
  EXPECT_EQ(IndicatorText(), "Recorder Off");
  auto recorder = RunRecorder();
  ASSERT_TRUE(recorder);
  // The model is not told of the lock; it looks again when the timer fires, which the test does by
  // hand.
  model->StatusTimerFired();
  EXPECT_EQ(IndicatorText(), "Recorder On");
  EXPECT_EQ(enable.BackColor(), kGreen);
  EXPECT_EQ(view.loggingCommandReason, kRecorderRunningText);
  recorder.reset();
  model->StatusTimerFired();
  EXPECT_EQ(IndicatorText(), "Recorder Off");
  EXPECT_EQ(enable.BackColor(), kRed);
  // And at every refresh.
  recorder = RunRecorder();
  model->UpdateLog();
  EXPECT_EQ(IndicatorText(), "Recorder On");
}

TEST_F(LiveStart, UpdateLogShowsTheConnectionsTheRecorderStoredSince) {
  ASSERT_TRUE(SaveConnectionSource(settings, {kLiveSourceKey, "", true}));
  AddSession(2001, 8, 14, 9, 0, 0, 600, 100, 200);
  Start();
  ASSERT_EQ(model->Table().size(), 1u);
  // What the recorder stores once a link went down: a whole connection at the log's end.
  LiveRecorder recorder(files.fs, files.system);
  ASSERT_EQ(recorder.Resume("boot"), StoreOutcome::Stored);
  const DateTime up = *MakeDateTime(2001, 8, 15, 10, 0, 0);
  // The first reading opens the link with its counters at 0, the second brings them to their final
  // values after 1800 s, and the empty list at 1810 s ends it. The second number of each moment
  // advances in step: 1000, 2800, 2810. The counts are chosen large: 3000000000 does not fit a
  // signed 32-bit integer, and 5000000000 not even an unsigned one.
  recorder.Links().Update({{"wwan0", "7", "statistics", 0, 0}}, true, {up, 1000});
  recorder.Links().Update({{"wwan0", "7", "statistics", 3'000'000'000, 5'000'000'000}}, true,
                          {DateTime{up.seconds + 1800}, 2800});
  recorder.Links().Update({}, true, {DateTime{up.seconds + 1810}, 2810});
  // The log gets the finished connection only with this commit, so it has to come before
  // UpdateLog.
  ASSERT_EQ(recorder.Checkpoint(), StoreOutcome::Stored);
  model->UpdateLog();
  ASSERT_EQ(model->Table().size(), 2u);
  EXPECT_EQ(GridRow(2).at(0), "2001-08-15 10:00:00");
  EXPECT_EQ(GridRow(2).at(2), "3000000000");
  EXPECT_EQ(GridRow(2).at(3), "5000000000");
  model->UpdateLog();
  EXPECT_EQ(model->Table().size(), 2u);  // nothing stored twice
}

}  // namespace
