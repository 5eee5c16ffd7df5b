/*
 * Text put on the system clipboard must come back unchanged, umlaut, tabs and CRLF included, until
 * Clear empties it.
 */
#include "platform/qt/gui/QtClipboard.h"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>

TEST(QtClipboard, PlainTextKeepsTabsAndCrLf) {
  QtClipboard clipboard;
  clipboard.SetText("März\t1 min\t\r\n");
  EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), "März\t1 min\t\r\n");
  clipboard.Clear();
  EXPECT_TRUE(QGuiApplication::clipboard()->text().isEmpty());
}
