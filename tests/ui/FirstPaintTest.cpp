// The window is on the screen and painted before the first refresh begins, and the
// status bar's stage texts are painted while that refresh runs.
#include <QAbstractItemModel>
#include <QExposeEvent>
#include <QProgressBar>
#include <QTimer>
#include <QWindow>
#include <filesystem>

#include "WindowFixture.h"
#include "support/TempDir.h"
#include "tests/support/QtTestRegistry.h"

namespace {

// Holds back the window's first expose event for a while, as a window manager does
// that maps the window late.
class LateExpose : public QObject {
 public:
  explicit LateExpose(QWindow* window) : window_(window) { window->installEventFilter(this); }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() != QEvent::Expose || released_) return false;
    if (!held_) {
      held_ = true;
      QTimer::singleShot(200, this, [this] {
        released_ = true;
        window_->removeEventFilter(this);
        QExposeEvent expose(QRegion(QRect(QPoint(), window_->size())));
        QCoreApplication::sendEvent(window_, &expose);
      });
    }
    return true;
  }

 private:
  QWindow* window_;
  bool held_ = false, released_ = false;
};

// Counts the paint events a widget receives.
class PaintCounter : public QObject {
 public:
  explicit PaintCounter(QWidget* widget) { widget->installEventFilter(this); }
  int paints = 0;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++paints;
    return false;
  }
};

}  // namespace

class FirstPaintTest : public QObject {
  Q_OBJECT

 private slots:
  void windowIsPaintedBeforeTheFirstRefresh() {
    WindowFixture f;
    f.WriteAdapter("1");
    QVERIFY(f.SimulateDriverLog(200));
    // An old-format log, whose conversion the first activation offers; Cancel keeps it.
    WriteFile(std::filesystem::path(f.DataDir()) / "Tallex.log", "#1998-01-01 10:00:00#,\"IPCP : Layer started.\"\r\n");
    f.boxes.answers = {MessageAnswer::Cancel};
    std::unique_ptr<PaintCounter> window, statusBar;
    std::unique_ptr<LateExpose> late;
    bool exposedAtStart = false;
    int windowPaintsAtStart = -1, statusPaintsAtStart = -1, statusPaintsInRefresh = -1;
    f.beforeShow = [&](MainWindow& w) {
      w.winId();  // the window on the screen exists from here
      late = std::make_unique<LateExpose>(w.windowHandle());
      window = std::make_unique<PaintCounter>(w.centralWidget());
      statusBar = std::make_unique<PaintCounter>(w.StatusProgress());
      // The old-log step runs just before the first refresh: its question is the
      // start. The monthly summary is filled at the refresh's end.
      f.boxes.onShow = [&, &w = w](const std::string&) {
        if (windowPaintsAtStart >= 0) return;
        exposedAtStart = w.windowHandle() && w.windowHandle()->isExposed();
        windowPaintsAtStart = window->paints;
        statusPaintsAtStart = statusBar->paints;
      };
      const auto summaryFilled = [&] {
        if (statusPaintsAtStart >= 0 && statusPaintsInRefresh < 0)
          statusPaintsInRefresh = statusBar->paints - statusPaintsAtStart;
      };
      QAbstractItemModel* summary = w.SummaryGrid()->model();
      QObject::connect(summary, &QAbstractItemModel::modelReset, summary, summaryFilled);
      QObject::connect(summary, &QAbstractItemModel::dataChanged, summary, summaryFilled);
    };
    QVERIFY(f.Start());
    QVERIFY(exposedAtStart);
    QVERIFY(windowPaintsAtStart > 0);
    // "Reading log..", "Analysing log.." and the progress between them.
    QVERIFY(statusPaintsInRefresh >= 3);
    QVERIFY(f.gridRows() > 100);
  }
};

REGISTER_QT_TEST(FirstPaintTest)

#include "FirstPaintTest.moc"
