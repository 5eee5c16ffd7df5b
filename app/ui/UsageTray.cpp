/*
 * Keeps the latest forecast, warning level and warning text and shows them on a system tray icon.
 * ShowForecast and ShowWarning each store their part and then have Show redraw the icon from the
 * whole stored state, so they may come in either order. Where no tray is available icon_ stays
 * null and the drawing is skipped.
 */
#include "app/ui/UsageTray.h"

#include <QStyle>
#include <QSystemTrayIcon>
#include <QWidget>

UsageTray::UsageTray(QWidget* window, QIcon normal) : window_(window), normal_(std::move(normal)) {
  if (!QSystemTrayIcon::isSystemTrayAvailable()) return;
  // A tray icon without a picture is not shown at all.
  if (normal_.isNull()) normal_ = window_->style()->standardIcon(QStyle::SP_ComputerIcon);
  // The window is its parent and deletes it.
  icon_ = new QSystemTrayIcon(normal_, window_);
  icon_->setObjectName(QStringLiteral("usageTray"));
  Show();
  icon_->show();
}

QString UsageTray::ToolTipText(const ForecastTexts& forecast, WarningLevel level, const QString& warning) {
  QString text = QStringLiteral("Dialtally");
  // An empty period leaves the usage lines out. The arg call with several texts fills the places
  // in one pass, so a "%2" inside a text is not replaced.
  if (!forecast.period.empty())
    text += QLatin1Char('\n') +
            tr("Billing period %1:\n%2, %3, %4 so far")
                .arg(QString::fromStdString(forecast.period), QString::fromStdString(forecast.usageMinutes),
                     QString::fromStdString(forecast.megabytes), QString::fromStdString(forecast.costs));
  if (level == WarningLevel::Reached) text += QLatin1Char('\n') + tr("Limit reached: %1").arg(warning);
  else if (level == WarningLevel::Near) text += QLatin1Char('\n') + tr("Limit near: %1").arg(warning);
  return text;
}

void UsageTray::ShowForecast(const ForecastTexts& forecast) {
  forecast_ = forecast;
  Show();
}

void UsageTray::ShowWarning(WarningLevel level, const QString& text) {
  level_ = level;
  warning_ = text;
  Show();
}

void UsageTray::Notify(const QString& text) {
  // Without an icon the message is dropped, not kept for later.
  if (icon_) icon_->showMessage(QStringLiteral("Dialtally"), text, QSystemTrayIcon::Warning);
}

void UsageTray::Show() {
  if (!icon_) return;
  icon_->setToolTip(ToolTip());
  icon_->setIcon(level_ == WarningLevel::Reached ? window_->style()->standardIcon(QStyle::SP_MessageBoxCritical)
                 : level_ == WarningLevel::Near  ? window_->style()->standardIcon(QStyle::SP_MessageBoxWarning)
                                                 : normal_);
}
