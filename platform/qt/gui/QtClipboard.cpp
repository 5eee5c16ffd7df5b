/*
 * Hands UTF-8 text to Qt's application-wide clipboard, which needs a running QGuiApplication.
 */
#include "platform/qt/gui/QtClipboard.h"

#include <QClipboard>
#include <QGuiApplication>

void QtClipboard::Clear() { QGuiApplication::clipboard()->clear(); }

void QtClipboard::SetText(const std::string& text) {
  QGuiApplication::clipboard()->setText(QString::fromStdString(text));
}
