/*
 * Asks a temporary QSettings for the file name it would use.
 */
#include "platform/linux/SettingsPath.h"

#include <QSettings>

std::string DefaultSettingsPath() {
  return QSettings(QSettings::IniFormat, QSettings::UserScope, "Tallexer", "Tallexer").fileName().toStdString();
}
