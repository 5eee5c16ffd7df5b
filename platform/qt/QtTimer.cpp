/*
 * Moves the handler into a lambda that runs on every timeout.
 */
#include "platform/qt/QtTimer.h"

QtTimer::QtTimer(std::function<void()> onFire) {
  QObject::connect(&timer_, &QTimer::timeout, [fire = std::move(onFire)] { fire(); });
}
