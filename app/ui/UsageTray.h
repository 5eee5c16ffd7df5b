#pragma once
// The tray icon, where the desktop has a tray: this billing period's usage so far (the
// links still up with it) in its tooltip, the warning state in its picture, and the
// warnings as its messages.
#include <QCoreApplication>
#include <QIcon>
#include <QString>

#include "app/core/UsageWarnings.h"
#include "views/PeriodForecast.h"

class QSystemTrayIcon;
class QWidget;

class UsageTray {
  Q_DECLARE_TR_FUNCTIONS(UsageTray)

 public:
  // The icon is made only where a tray is: elsewhere the texts are kept, and shown by nobody.
  UsageTray(QWidget* window, QIcon normal);

  void ShowForecast(const ForecastTexts& forecast);
  void ShowWarning(WarningLevel level, const QString& text);
  void Notify(const QString& text);

  // The tooltip the icon carries, or would carry where there is a tray.
  QString ToolTip() const { return ToolTipText(forecast_, level_, warning_); }
  QSystemTrayIcon* Icon() const { return icon_; }

  // "Dialtally", then the period with its minutes, data and costs so far, then the warning.
  static QString ToolTipText(const ForecastTexts& forecast, WarningLevel level, const QString& warning);

 private:
  void Show();

  QWidget* window_;
  QIcon normal_;
  QSystemTrayIcon* icon_ = nullptr;
  ForecastTexts forecast_;
  WarningLevel level_ = WarningLevel::None;
  QString warning_;
};
