// The full refresh over a session log of 1,000,000 events (62,500 connections),
// with the grid model the window shows, and the start of the window itself.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "app/core/MainWindowPresenter.h"
#include "app/ui/AppServices.h"
#include "app/ui/GridModel.h"
#include "app/ui/GridView.h"
#include "app/ui/MainWindow.h"
#include "app/ui/ProgramLook.h"
#include "bench/PeakMemory.h"
#include "ingest/live/LiveRecorder.h"
#include "platform/linux/RegFileRegistry.h"
#include "platform/linux/SystemClock.h"
#include "platform/qt/QtTranslation.h"
#include "store/EventFile.h"
#include "types/EventCodes.h"

namespace {

namespace fs = std::filesystem;
constexpr std::size_t kEvents = 1000000;

// A data folder whose session log holds typical connections of 16 events each.
fs::path MakeDataFolder(const char* name, std::size_t events) {
  fs::path f = fs::temp_directory_path() / name;
  fs::remove_all(f);
  fs::create_directories(f / "WINDOWS");
  PosixFileSystem files;
  FileError error;
  auto out = EventAppender::Open(files, (f / "SesLog.log").string(), error);
  const int pattern[] = {257, 277, 269, 457, 458, 459, 267, 268, 278, 357, 358, 359, 360, 377, 378, 258};
  DateTime t = *MakeDateTime(1995, 1, 1, 0, 0, 0);
  for (std::size_t i = 0; i < events; ++i) {
    const int code = pattern[i % 16];
    t.seconds += code == 268 ? 1800 : code == 257 ? 7200 : 1;
    out->Append(LogEvent{t, static_cast<std::int16_t>(code), static_cast<std::int32_t>(i % 100000)});
  }
  if (out->Commit() != FileError::None) std::abort();
  return f;
}

const fs::path& DataFolder() {
  static const fs::path kFolder = MakeDataFolder("dialtally-bench-refresh", kEvents);
  return kFolder;
}

// Ten million events: 625,000 connections, some forty years of heavy use.
const fs::path& BigDataFolder() {
  static const fs::path kFolder = MakeDataFolder("dialtally-bench-refresh-10m", 10 * kEvents);
  return kFolder;
}

class NoView final : public MainView {
 public:
  void SetBusyCursor(bool) override {}
  void ProcessPendingEvents() override {}
  void ShowPeriodControls(const PeriodControls&) override {}
  void ShowStatistics(const StatisticsTexts&) override {}
  void ShowForecast(const ForecastTexts&) override {}
  void ShowUsageWarning(WarningLevel, const std::string&) override {}
  void Notify(const std::string&) override {}
  void ShowSums(const SumLabels&) override {}
  void ShowLoggingCommand(bool) override {}
  void EnableLoggingCommand(bool, const std::string&) override {}
  void ShowGraphScroll(std::size_t, std::size_t) override {}
  void ShowPage(int) override {}
  void PopUp(PopupMenu) override {}
  void Quit() override {}
};

class NoTimer final : public Timer {
 public:
  void SetInterval(int) override {}
  void Start() override {}
  void Stop() override {}
};

class NoBoxes final : public MessageBoxes {
 public:
  MessageAnswer Show(const std::string&, MessageIcon, MessageButtons, MessageAnswer answer) override { return answer; }
};

class NoSurface final : public Surface {
 public:
  double ScaleWidth() const override { return 9435; }
  double ScaleHeight() const override { return 315; }
  double PixelWidth() const override { return 15; }
  double PixelHeight() const override { return 15; }
  Color BackColor() const override { return kLightGrey; }
  void SetBackColor(Color) override {}
  void SetForeColor(Color) override {}
  void SetFont(const FontSpec&) override {}
  void Clear() override {}
  void Line(double, double, double, double, Color) override {}
  void FillBox(double, double, double, double, Color) override {}
  void Box(double, double, double, double, Color, FillStyle, Color) override {}
  double TextWidth(std::string_view) override { return 0; }
  double TextHeight(std::string_view) override { return 0; }
  void Text(double, double, std::string_view) override {}
  void Show() override {}
};

class NoStatus final : public StatusView {
 public:
  void ShowProgress(std::int32_t, std::int32_t, std::int32_t) override {}
  void ShowStatusText(const std::string&) override {}
};

void ReportMemory(benchmark::State& state, std::size_t rows) {
  ReportPeakMemory(state);
  state.counters["grid_rows"] = static_cast<double>(rows);
}

// What Update Log with nothing new costs: import, read, rebuild, durations, costs,
// the grid and the statistics, with the table model told of the new grid.
// The main window's model on a data folder, without a window, with the table model
// told of every new grid, and costs on: two currency cells a row.
struct WindowlessModel {
  explicit WindowlessModel(const fs::path& folder)
      : services(folder.string(), (folder / "Tallexer.ini").string(), QLocale("en_US")),
        model(MainWindowServices{services.fs, services.system, services.registry, services.settings, services.formats,
                                 boxes, timer, *services.clock, sources},
              view),
        grid(model.Log().logGrid, nullptr) {
    model.Load(bar, enable);
    CostSettings costs = model.Costs();
    costs.commCostsOn = costs.servCostsOn = true;
    costs.commRates[1] = Money{500};
    model.Session().SetCosts(costs);
  }

  AppServices services;
  NoView view;
  NoTimer timer;
  NoBoxes boxes;
  NoStatus bar;
  NoSurface enable;
  ConnectionSourceList sources = services.Sources();
  MainWindowPresenter model;
  GridModel grid;
};

void BM_RefreshReread(benchmark::State& state) {
  WindowlessModel m(DataFolder());
  for (auto _ : state) m.model.RefreshLog(RefreshMode::Reread);
  ReportMemory(state, m.model.Log().logGrid.Rows());
}
BENCHMARK(BM_RefreshReread)->Unit(benchmark::kMillisecond)->UseRealTime();

// From building the window to its first activation done: the grid filled and shown.
void StartUp(benchmark::State& state, const fs::path& folder) {
  AppServices services(folder.string(), (folder / "Tallexer.ini").string(), QLocale("en_US"));
  std::size_t rows = 0;
  for (auto _ : state) {
    NoBoxes boxes;
    MainWindow window(services, boxes);
    window.show();
    while (!window.Model().Activated()) QApplication::processEvents();
    QApplication::processEvents();  // the grid's first paint
    rows = static_cast<std::size_t>(window.LogGrid()->model()->rowCount());
  }
  ReportMemory(state, rows);
}

void BM_StartUp(benchmark::State& state) { StartUp(state, DataFolder()); }
BENCHMARK(BM_StartUp)->Unit(benchmark::kMillisecond)->UseRealTime();

// Update Log when one connection came since the last: the import appends it, and
// the rebuild goes on from the last connection. The log is put back after each run.
void BM_UpdateLogOneNewConnection(benchmark::State& state) {
  const fs::path folder = MakeDataFolder("dialtally-bench-refresh-update", kEvents);
  const fs::path log = folder / "SesLog.log";
  WindowlessModel m(folder);
  MainWindowPresenter& model = m.model;
  model.RefreshLog(RefreshMode::Reread);
  const auto size = fs::file_size(log);
  const fs::path driverLog = folder / "WINDOWS" / "ppplog.txt";
  const char* connection =
      "01-01-2020 10:00:00.00 - Microsoft Dial Up Agapter log opened.\r\n"
      "01-01-2020 10:00:05.00 - IPCP : Layer started.\r\n"
      "01-01-2020 10:30:00.00 - Bytes Received 123456\r\n"
      "01-01-2020 10:30:00.00 - Bytes Transmitted 65432\r\n"
      "01-01-2020 10:30:01.00 - Microsoft Dial Up Adapter log closed.\r\n";
  for (auto _ : state) {
    state.PauseTiming();
    fs::resize_file(log, size);
    model.RefreshLog(RefreshMode::Reread);  // back to the log before
    if (FILE* f = std::fopen(driverLog.c_str(), "wb")) {
      std::fputs(connection, f);
      std::fclose(f);
    }
    state.ResumeTiming();
    model.RefreshLog(RefreshMode::Reread);
  }
  ReportMemory(state, model.Log().logGrid.Rows());
}
BENCHMARK(BM_UpdateLogOneNewConnection)->Unit(benchmark::kMillisecond)->UseRealTime();

// One second of the window while a link is up: the open row priced and shown again, the
// billing period's figures and warnings with it, over the stored connections of folder.
void LiveTick(benchmark::State& state, const fs::path& folder) {
  {
    std::ofstream(folder / "Tallexer.ini") << "[Connections]\nSource=networkmanager\n";
    PosixFileSystem files;
    RegFileRegistry registry(files, (folder / "system.reg").string());
    LinuxSystemInfo system(files, registry, folder.string());
    LiveRecorder recorder(files, system);
    if (recorder.Resume("bench") != StoreOutcome::Stored) std::abort();
    recorder.Links().Update({LinkReading{"wwan0\tMobile", "ifindex 3", "statistics", 0, 0}}, true,
                            {SystemClock().Now(), 100});
    if (recorder.Checkpoint() != StoreOutcome::Stored) std::abort();
  }
  WindowlessModel m(folder);
  m.model.RefreshLog(RefreshMode::Reread);
  if (m.model.Session().Open().empty()) std::abort();
  for (auto _ : state) m.model.StatusTimerFired();
  ReportMemory(state, m.model.Log().logGrid.Rows());
  fs::remove(folder / "Tallexer.ini");
  fs::remove(folder / "SesLog.jnl");
}

void BM_LiveTick(benchmark::State& state) { LiveTick(state, DataFolder()); }
BENCHMARK(BM_LiveTick)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_StartUp10M(benchmark::State& state) { StartUp(state, BigDataFolder()); }
BENCHMARK(BM_StartUp10M)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

}  // namespace

// The application lives in main, not in a static: a static one would be destroyed
// after what it needs, in the exit handlers, and crash the benchmark at its end.
int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  // As the program starts: in the environment's language (LANGUAGE=de times the German window).
  InstallTranslations(app, QLocale::system());
  SetUpProgramLook(app);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
