/*
 * Takes date and time from a single reading, so midnight cannot fall between them.
 */
#include "platform/linux/SystemClock.h"

#include <QDateTime>

DateTime SystemClock::Now() const {
  const QDateTime now = QDateTime::currentDateTime();
  const QDate d = now.date();
  const QTime t = now.time();
  return MakeDateTime(d.year(), d.month(), d.day(), t.hour(), t.minute(), t.second()).value_or(DateTime{});
}
