#pragma once
// The options dialog's group "Billing Period and Warnings": the day billing
// periods start on, and the budget and allowances warned about.
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <functional>

#include "costs/BillingSettings.h"
#include "settings/BillingBoxTexts.h"

class BillingGroupBox final : public QGroupBox {
  Q_DECLARE_TR_FUNCTIONS(BillingGroupBox)

 public:
  // Five rows of boxes and the margin under them.
  static constexpr int kHeightTwips = 2160;

  // Shows the settings; onEdit runs at every later edit of a box or the list.
  BillingGroupBox(const BillingSettings& settings, const std::string& decimalSeparator,
                  const std::function<void()>& onEdit, QWidget* parent);

  // The boxes' values; nothing changes anywhere.
  BillingTake Take() const;
  // The box a take found not valid.
  QWidget* Box(BillingBox box) const;

  QLineEdit* periodStartDayBox;
  QLineEdit* budgetBox;
  QLineEdit* dataAllowanceBox;
  QComboBox* dataUnitList;  // MB, GB, MiB, GiB
  QComboBox* allowanceBytesList;
  QLineEdit* timeAllowanceBox;

 private:
  std::string decimalSeparator_;
};
