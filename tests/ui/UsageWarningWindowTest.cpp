// The billing period on the statistics page, and the warnings of its allowances
// in the window, with a clock the test sets.
#include <QScrollArea>
#include <QScrollBar>
#include <algorithm>

#include "WindowFixture.h"
#include "app/ui/StatisticsPage.h"
#include "tests/support/QtTestRegistry.h"

namespace {

// Keeps the shown texts that contain "billing period", in the order they appeared. The run-out
// message tested below lacks that phrase, so it is not counted here.
std::vector<std::string> Warned(const ScriptedBoxes& boxes) {
  std::vector<std::string> texts;
  for (const auto& s : boxes.shown)
    if (s.text.find("billing period") != std::string::npos) texts.push_back(s.text);
  return texts;
}

// Reads one pixel near the top left corner of the drawn field, so the colour is what was painted,
// not what a property claims.
QColor FieldColour(WindowFixture& f) { return f.window().UsageWarning()->grab().toImage().pixelColor(3, 3); }

}  // namespace

// Each test sets the clock, settings and sessions before Start. The fixture's boxes outlive its
// windows, so their texts add up over refreshes and restarts.
class UsageWarningWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void statisticsPageShowsThePeriodSoFarAndItsProjection() {
    WindowFixture f;
    f.useClock = true;
    f.clock.now = *MakeDateTime(2001, 8, 15, 12, 0, 0);
    WriteFile(f.SettingsFile(), "[Billing]\niPeriodStartDay=1\n");
    // Ten minutes and 10 MB that would show in the sums below if July leaked into the period.
    f.AddSession(*MakeDateTime(2001, 7, 31, 10, 0, 0), 600, 5000000, 5000000);  // the month before
    f.AddSession(*MakeDateTime(2001, 8, 1, 10, 0, 0), 85 * 60, 1000000, 2000000);
    QVERIFY(f.Start());
    f.ClickTab(1);
    QVERIFY(f.window().Statistics()->isVisible());
    QCOMPARE(f.label("lblBillPeriod"),
             QString::fromStdString(f.ShortDate(2001, 8, 1) + " - " + f.ShortDate(2001, 8, 31)));
    QCOMPARE(f.label("lblUsedMinutes"), QStringLiteral("85 min"));
    QCOMPARE(f.label("lblUsedMb"), QStringLiteral("3.0 MB"));
    // 10540 s is 175.67 minutes, so the label drops the part minute instead of rounding up.
    QCOMPARE(f.label("lblProjectedMinutes"), QStringLiteral("175 min"));  // 5100 s / 15 * 31 = 10540 s
    // 3.0 MB over 15 days, today counted, times 31 days.
    QCOMPARE(f.label("lblProjectedMb"), QStringLiteral("6.2 MB"));
    // 31 - 15: today counts as elapsed here, while the shares per day in the next test include it
    // and divide by 17.
    QCOMPARE(f.label("lblDaysLeft"), QStringLiteral("16"));
    // The analysis keeps its place; the period's frame is a scroll below it.
    QScrollArea* scroll = f.window().Statistics()->ScrollArea();
    // Without a range to scroll, the End key below would prove nothing.
    QVERIFY(scroll->verticalScrollBar()->maximum() > 0);
    scroll->verticalScrollBar()->setFocus();
    QTest::keyClick(scroll->verticalScrollBar(), Qt::Key_End);
    const QWidget* frame = f.window().Statistics()->BillingPeriodFrame();
    // The frame's lower edge in viewport coordinates, so the check sees where scrolling has really
    // put it.
    const QPoint bottom = frame->mapTo(scroll->viewport(), QPoint(0, frame->height()));
    QVERIFY(bottom.y() <= scroll->viewport()->height());
  }

  // What each limit leaves for every day still to come, today counted, in the
  // allowance's unit; and the day the rate so far runs one out, told once.
  void statisticsPageLooksAheadAndWarnsOfRunningOut() {
    WindowFixture f;
    f.useClock = true;
    f.clock.now = *MakeDateTime(2001, 8, 15, 12, 0, 0);
    WriteFile(
        f.SettingsFile(),
        "[Billing]\niPeriodStartDay=1\niDataAllowanceMb=1000\nsDataAllowanceUnit=GB\niTimeAllowanceMinutes=600\n");
    f.AddSession(*MakeDateTime(2001, 8, 1, 10, 0, 0), 85 * 60, 200000000, 400000000);
    QVERIFY(f.Start());
    // 600 MB in 15 days is 40 MB a day; the 400 MB left last 10 more days, from the 15th to the
    // 25th.
    const std::string runsOut = "At this rate the data allowance runs out on 25 Aug: 0.60 GB of 1.00 GB used so far.";
    const auto told = [&] {
      return std::count_if(f.boxes.shown.begin(), f.boxes.shown.end(),
                           [&](const auto& b) { return b.text == runsOut; });
    };
    QCOMPARE(told(), 1);
    f.ClickTab(1);
    QVERIFY(f.window().Statistics()->isVisible());
    QCOMPARE(f.label("lblUsedMb"), QStringLiteral("0.60 GB"));
    QCOMPARE(f.label("lblProjectedMb"), QStringLiteral("1.24 GB"));       // 600 MB / 15 * 31
    QCOMPARE(f.label("lblDataLeftPerDay"), QStringLiteral("0.02 GB"));    // 400 MB / 17 days
    QCOMPARE(f.label("lblMinutesLeftPerDay"), QStringLiteral("30 min"));  // (36000 - 5100) s / 17
    // The settings above give no budget, so there is nothing to divide.
    QCOMPARE(f.label("lblBudgetLeftPerDay"), QStringLiteral("no limit"));
    QTest::mouseClick(f.button("cmdUpdate"), Qt::LeftButton);
    QVERIFY(f.Start());  // neither a refresh nor a restart tells it again
    QCOMPARE(told(), 1);
  }

  void allowanceWarnsInColourOncePerPeriod() {
    WindowFixture f;
    f.useClock = true;
    f.clock.now = *MakeDateTime(2001, 8, 15, 12, 0, 0);
    WriteFile(f.SettingsFile(), "[Billing]\niTimeAllowanceMinutes=100\n");
    // 85 of 100 minutes; the byte counters stay at their default of zero.
    f.AddSession(*MakeDateTime(2001, 8, 1, 10, 0, 0), 85 * 60);
    QVERIFY(f.Start());
    QCOMPARE(Warned(f.boxes),
             std::vector<std::string>{"85 % of the time allowance of this billing period is used: 85 of 100 minutes."});
    QCOMPARE(f.window().UsageWarning()->text(), QStringLiteral("Time 85 %"));
    QCOMPARE(FieldColour(f), QColor(255, 255, 0));

    // A refresh over unchanged data must not repeat the warning.
    QTest::mouseClick(f.button("cmdUpdate"), Qt::LeftButton);
    QCOMPARE(Warned(f.boxes).size(), std::size_t{1});

    // Appended while the window is open, so the count changes only with the refresh below: 85 + 20
    // = 105 minutes, past the limit of 100.
    f.AddSession(*MakeDateTime(2001, 8, 2, 10, 0, 0), 20 * 60);
    QTest::mouseClick(f.button("cmdUpdate"), Qt::LeftButton);
    QCOMPARE(Warned(f.boxes).size(), std::size_t{2});
    QCOMPARE(Warned(f.boxes)[1],
             std::string("The time allowance of this billing period is used up: 105 of 100 minutes."));
    QCOMPARE(FieldColour(f), QColor(255, 0, 0));

    // The new window has the same data folder and settings file as the last one, and the box texts
    // so far are kept, so a repeated warning would make the size 3.
    QVERIFY(f.Start());  // a restart tells nothing again
    QCOMPARE(Warned(f.boxes).size(), std::size_t{2});
    QCOMPARE(FieldColour(f), QColor(255, 0, 0));

    // The services hold a pointer to this clock, so setting it is enough; both sessions now lie in
    // the period before, and the field goes back to grey and empty.
    f.clock.now = *MakeDateTime(2001, 9, 1, 9, 0, 0);  // a new period, nothing used yet
    QVERIFY(f.Start());
    QCOMPARE(Warned(f.boxes).size(), std::size_t{2});
    QCOMPARE(FieldColour(f), QColor(192, 192, 192));
    QCOMPARE(f.window().UsageWarning()->text(), QString());
  }
};

REGISTER_QT_TEST(UsageWarningWindowTest)
#include "UsageWarningWindowTest.moc"
