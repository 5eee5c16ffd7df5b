#include "app/ui/LogPage.h"

#include <QFrame>

#include "app/ui/Twips.h"
#include "app/ui/ValueLabel.h"

LogPage::LogPage(Grid& grid, QWidget* parent) : QWidget(parent), grdTime_(new GridView(grid, this, GridView::Selects::Rows)) {
  grdTime_->setObjectName(QStringLiteral("grdTime"));
  grdTime_->setGeometry(TwipsRect(60, 60, 7635, 4335));

  auto* line = new QFrame(this);
  line->setGeometry(Px(60), Px(4500), Px(7635), 2);
  line->setFrameShape(QFrame::HLine);
  line->setFrameShadow(QFrame::Sunken);

  // Each box stands under the column whose values it sums.
  const int top = Px(4500) + 8, height = 19;
  const int x0 = Px(60) + 1;
  const auto under = [&](int fromTwips, int widthTwips) {
    return QRect(x0 + Px(fromTwips), top, Px(widthTwips), height);
  };
  MakeCaption(this, QStringLiteral("Selection Sum:"), QRect(x0 + 4, top, Px(2000) - 8, height), true)
      ->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  lblSumDur1_ = MakeValueLabel(this, "lblSumDur1", under(2000, 1000), true, true);
  lblSumTrns_ = MakeValueLabel(this, "lblSumTrns", under(3000, 1200), true, true);
  lblSumRec_ = MakeValueLabel(this, "lblSumRec", under(4200, 1200), true, true);
  lblSumComCosts_ = MakeValueLabel(this, "lblSumComCosts", under(5400, 1000), true, true);
  lblSumServCosts_ = MakeValueLabel(this, "lblSumServCosts", under(6400, 1000), true, true);
}

void LogPage::Show(const SumLabels& sums) {
  lblSumDur1_->setText(QString::fromStdString(sums.lblSumDur1));
  lblSumTrns_->setText(QString::fromStdString(sums.lblSumTrns));
  lblSumRec_->setText(QString::fromStdString(sums.lblSumRec));
  lblSumComCosts_->setText(QString::fromStdString(sums.lblSumComCosts));
  lblSumServCosts_->setText(QString::fromStdString(sums.lblSumServCosts));
}
