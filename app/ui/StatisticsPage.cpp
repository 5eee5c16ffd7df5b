/*
 * Builds a scrollable page of two fixed-size frames, the analysis of the connections above the
 * billing period, and fills their value labels with ready-made texts. The constructor places
 * captions and values by hand in pixels and keeps a pointer to each value label in a member; the
 * two Show overloads later write through those pointers, one overload per frame. The pointers have
 * no initial value in the class, so a new value label has to be created during construction before
 * Show can write to it.
 */
#include "app/ui/StatisticsPage.h"

#include <QFrame>
#include <QGroupBox>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include "app/ui/ValueLabel.h"

namespace {

// Rows within a section start 24 pixels apart, which leaves 6 between them: a row at 80 ends at 98
// and the next starts at 104.
constexpr int kRowHeight = 18;
constexpr int kPageWidth = 517;  // 7755 twips

// Reads the parent's width at the moment of the call and is not resized later, so the parent needs
// its final size first. A parent 501 wide gives a line from 8 to 493.
QFrame* Divider(QWidget* parent, int y) {
  auto* line = new QFrame(parent);
  line->setGeometry(8, y, parent->width() - 16, 2);
  line->setFrameShape(QFrame::HLine);
  line->setFrameShadow(QFrame::Sunken);
  return line;
}

// The captions and values of one frame, one row of kRowHeight each, in the frame's
// bold font.
class FrameLabels {
 public:
  // The bold font goes on the frame itself, so its title takes it too, and child widgets inherit
  // it unless they set their own.
  explicit FrameLabels(QWidget* frame) : frame_(frame) {
    QFont bold = frame->font();
    bold.setBold(true);
    frame->setFont(bold);
  }
  QLabel* Caption(const QString& text, int x, int y, int w, bool isBold = false) const {
    return MakeCaption(frame_, text, QRect(x, y, w, kRowHeight), isBold);
  }
  ValueLabel* Value(const char* name, const QString& meaning, int x, int y, int w, bool isBold = false) const {
    auto* value = new ValueLabel(frame_, name, QRect(x, y, w, kRowHeight), isBold, false);
    value->SetMeaning(meaning);
    return value;
  }

 private:
  QWidget* frame_;
};

}  // namespace

StatisticsPage::StatisticsPage(QWidget* parent) : QWidget(parent) {
  // At the default size the billing period's frame lies below the analysis, a scroll
  // away; a taller window shows both, and a wider one centres them.
  scroll_ = new QScrollArea(this);
  scroll_->setObjectName(QStringLiteral("scrStatistics"));
  scroll_->setFrameShape(QFrame::NoFrame);
  scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  scroll_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  // Lets the content grow with the viewport, which gives the layout below spare room to centre the
  // frames in. It does not shrink below the layout's minimum; the vertical bar appears instead.
  scroll_->setWidgetResizable(true);
  // Has no parent until setWidget hands it to the scroll area, which then owns it.
  auto* content = new QWidget;
  content->setObjectName(QStringLiteral("picStatistics"));
  // Room for the vertical bar is set aside whether or not it shows: with the horizontal bar off,
  // content that is too wide would be cut at the right with no bar to reach it. A bar 16 wide
  // leaves 501 for the content and 495 for the frame.
  const int contentWidth = kPageWidth - scroll_->verticalScrollBar()->sizeHint().width();
  // The frame ends where the scroll bar begins; its widest line ends at 494.
  const int frameWidth = std::min(501, contentWidth - 6);
  auto* frame = new QGroupBox(tr("Connection Log Analyzis"), content);
  frame->setObjectName(QStringLiteral("fraAnalysis"));
  // Sized before Divider reads the width. The last row starts at 284 and ends at 302, just inside
  // the 306.
  frame->setFixedSize(frameWidth, 306);
  const FrameLabels labels(frame);

  int y = 22;
  labels.Caption(tr("Time period:"), 12, y, 90, true);
  periodStart_ = labels.Value("lblStart", tr("Time period, from"), 105, y, 100, true);
  labels.Caption(tr("To"), 214, y, 20, true);
  periodEnd_ = labels.Value("lblEnd", tr("Time period, to"), 238, y, 100, true);
  Divider(frame, 48);

  // y is assigned inside the argument list so that later calls on the same row can reuse it. No
  // other argument of the same call may read y, as the order in which arguments are evaluated is
  // not fixed.
  labels.Caption(tr("Communication Statistics:"), 12, y = 56, 250, true);
  // Four strings of one type: the braces below must keep this order, as a swap would still
  // compile.
  struct ConnectionLine {
    QString caption, start, end, minutes;
  };
  // Lays out one connection and hands its three labels back through the references. The start runs
  // from 163 to 290, the dash to 301, the end from 303 to 430, the minutes from 434 to 466 and the
  // unit from 470 to 494, the right edge that the frame has to hold.
  const auto connection = [&](const ConnectionLine& texts, int row, ValueLabel*& up, const char* upName,
                              ValueLabel*& down, const char* downName, ValueLabel*& minutes, const char* minutesName) {
    labels.Caption(texts.caption, 12, row, 150);
    up = labels.Value(upName, texts.start, 163, row, 127);
    labels.Caption(QStringLiteral("-"), 293, row, 8)->setAccessibleName(tr("to"));
    down = labels.Value(downName, texts.end, 303, row, 127);
    minutes = labels.Value(minutesName, texts.minutes, 434, row, 32);
    labels.Caption(tr("min"), 470, row, 24)->setAccessibleName(tr("minutes"));
  };
  connection({tr("Longest Connection:"), tr("Longest connection, start"), tr("Longest connection, end"),
              tr("Longest connection, minutes")},
             y = 80, longestStart_, "lblLongUp", longestEnd_, "lblLongDwn", longestMinutes_, "lblLongDur");
  connection({tr("Shortest Connection:"), tr("Shortest connection, start"), tr("Shortest connection, end"),
              tr("Shortest connection, minutes")},
             y = 104, shortestStart_, "lblShortUp", shortestEnd_, "lblShortDwn", shortestMinutes_, "lblShortDur");
  labels.Caption(tr("Average Connection Time:"), 12, y = 128, 150);
  averageMinutes_ = labels.Value("lblAverage", tr("Average connection time, minutes"), 163, y, 60);
  labels.Caption(tr("min"), 228, y, 24)->setAccessibleName(tr("minutes"));
  labels.Caption(tr("Number of Sessions:"), 12, y = 152, 150);
  sessions_ = labels.Value("lblNumSes", tr("Number of connections"), 163, y, 60);
  Divider(frame, 180);

  labels.Caption(tr("Communication Errors During Time Period:"), 12, y = 188, 300, true);
  // The value starts 140 to the right of its caption: 152 to 212 in the left column, 400 to 460 in
  // the right one, whose captions start at 260. With one value per caption, the caption serves as
  // its meaning too.
  const auto error = [&](const QString& text, int x, int row, const char* name) {
    labels.Caption(text, x, row, 135);
    return labels.Value(name, text, x + 140, row, 60);
  };
  crcErrors_ = error(tr("CRC Errors"), 12, y = 212, "lblErrCRC");
  overrunErrors_ = error(tr("Overrun Errors"), 260, y, "lblOverrnErr");
  timeoutErrors_ = error(tr("Timeout Errors"), 12, y = 236, "lblErrTimeOut");
  framingErrors_ = error(tr("Framing Errors"), 260, y, "lblFramErr");
  alignmentErrors_ = error(tr("Alignment Errors"), 12, y = 260, "lblErrAlign");
  bufferOverrunErrors_ = error(tr("Buffer Overrun Errors"), 260, y, "lblErrBufOverrn");
  incompletePackets_ = error(tr("Incomplete Packets"), 12, y = 284, "lblErrIncomplPack");

  // Sets billingFrame_, which the next lines size and place, so it has to run first.
  CreateBillingPeriodFrame(content);
  billingFrame_->setFixedSize(frameWidth, 150);
  auto* frames = new QVBoxLayout(content);
  // Left margin, frame and right margin add up to contentWidth: with a bar 16 wide, 4 + 495 + 2 =
  // 501. As the frame is at most contentWidth - 6, the right margin never falls below 2.
  frames->setContentsMargins(4, 4, contentWidth - frameWidth - 4, 6);
  frames->setSpacing(8);
  frames->addWidget(frame, 0, Qt::AlignHCenter);
  frames->addWidget(billingFrame_, 0, Qt::AlignHCenter);
  // Takes the spare height of a tall window, so the frames stay together at the top.
  frames->addStretch(1);
  // Comes after the layout is filled, so the scroll area takes over content that already knows its
  // size. The height needed is 4 + 306 + 8 + 150 + 6 = 474; a shorter viewport scrolls.
  scroll_->setWidget(content);
  // The billing period lies a scroll away: the keyboard reaches it through the scroll area.
  scroll_->setFocusPolicy(Qt::StrongFocus);
  scroll_->setAccessibleName(tr("Statistics"));
  scroll_->verticalScrollBar()->setAccessibleName(tr("Scroll the statistics"));
  scroll_->setAccessibleDescription(
      tr("The analysis of the connections shown and, below it, the billing period under way. "
         "The arrow keys scroll."));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(scroll_);
}

// Draws no divider and uses fixed columns, so the caller may size the frame afterwards. The last
// row ends at 122 + 18 = 140.
void StatisticsPage::CreateBillingPeriodFrame(QWidget* content) {
  auto* frame = new QGroupBox(tr("This Billing Period"), content);
  frame->setObjectName(QStringLiteral("fraBillingPeriod"));
  billingFrame_ = frame;
  const FrameLabels labels(frame);
  int y = 22;
  labels.Caption(tr("Period:"), 12, y, 90, true);
  billingPeriod_ = labels.Value("lblBillPeriod", tr("Billing period"), 105, y, 200, true);
  labels.Caption(tr("Days left:"), 320, y, 80);
  daysLeft_ = labels.Value("lblDaysLeft", tr("Days left"), 405, y, 50);
  // Three columns: so far, the projection, and what each limit leaves for every day still to come.
  constexpr int kUsedX = 78, kProjectedX = 212, kLeftX = 356, kColumnWidth = 130;
  // The columns cover 78 to 208, 212 to 352 and 356 to 486; the middle one is 10 wider in its
  // heading and its values alike, so both stay centred on the same place or aligned with it.
  labels.Caption(tr("So far"), kUsedX, y = 50, kColumnWidth, true)->setAlignment(Qt::AlignCenter);
  labels.Caption(tr("By the period's end"), kProjectedX, y, kColumnWidth + 10, true)->setAlignment(Qt::AlignCenter);
  labels.Caption(tr("Left per day"), kLeftX, y, kColumnWidth, true)->setAlignment(Qt::AlignCenter);
  struct ForecastLine {
    QString caption, used, projected, left;
  };
  const auto line = [&](const ForecastLine& texts, int row, ValueLabel*& used, const char* usedName,
                        ValueLabel*& projected, const char* projectedName, ValueLabel*& left, const char* leftName) {
    labels.Caption(texts.caption, 12, row, kUsedX - 14);
    used = labels.Value(usedName, texts.used, kUsedX, row, kColumnWidth);
    projected = labels.Value(projectedName, texts.projected, kProjectedX, row, kColumnWidth + 10);
    left = labels.Value(leftName, texts.left, kLeftX, row, kColumnWidth);
  };
  line({tr("Usage:"), tr("Usage so far"), tr("Usage by the period's end"), tr("Usage left per day")}, y = 74,
       usedMinutes_, "lblUsedMinutes", projectedMinutes_, "lblProjectedMinutes", minutesLeftPerDay_,
       "lblMinutesLeftPerDay");
  line({tr("Data:"), tr("Data so far"), tr("Data by the period's end"), tr("Data left per day")}, y = 98,
       usedMegabytes_, "lblUsedMb", projectedMegabytes_, "lblProjectedMb", dataLeftPerDay_, "lblDataLeftPerDay");
  line({tr("Costs:"), tr("Costs so far"), tr("Costs by the period's end"), tr("Budget left per day")}, y = 122,
       usedCosts_, "lblUsedCosts", projectedCosts_, "lblProjectedCosts", budgetLeftPerDay_, "lblBudgetLeftPerDay");
}

// Writes the billing period's labels and leaves the analysis as it is. The texts are passed on as
// they come, empty ones included.
void StatisticsPage::Show(const ForecastTexts& t) {
  const auto set = [](ValueLabel* label, const std::string& text) { label->Show(QString::fromStdString(text)); };
  set(billingPeriod_, t.period);
  set(daysLeft_, t.daysLeft);
  set(usedMinutes_, t.usageMinutes);
  set(usedMegabytes_, t.megabytes);
  set(usedCosts_, t.costs);
  set(projectedMinutes_, t.projectedMinutes);
  set(projectedMegabytes_, t.projectedMegabytes);
  set(projectedCosts_, t.projectedCosts);
  set(minutesLeftPerDay_, t.minutesLeftPerDay);
  set(dataLeftPerDay_, t.dataLeftPerDay);
  set(budgetLeftPerDay_, t.budgetLeftPerDay);
}

// Writes the analysis labels and leaves the billing period as it is. A label left out of this list
// would keep the text it had before.
void StatisticsPage::Show(const StatisticsTexts& t) {
  const auto set = [](ValueLabel* label, const std::string& text) { label->Show(QString::fromStdString(text)); };
  set(periodStart_, t.periodStart);
  set(periodEnd_, t.periodEnd);
  set(longestStart_, t.longestStart);
  set(longestEnd_, t.longestEnd);
  set(longestMinutes_, t.longestMinutes);
  set(shortestStart_, t.shortestStart);
  set(shortestEnd_, t.shortestEnd);
  set(shortestMinutes_, t.shortestMinutes);
  set(averageMinutes_, t.averageMinutes);
  set(sessions_, t.sessions);
  set(crcErrors_, t.crcErrors);
  set(timeoutErrors_, t.timeoutErrors);
  set(alignmentErrors_, t.alignmentErrors);
  set(overrunErrors_, t.overrunErrors);
  set(framingErrors_, t.framingErrors);
  set(bufferOverrunErrors_, t.bufferOverrunErrors);
  set(incompletePackets_, t.incompletePackets);
}
