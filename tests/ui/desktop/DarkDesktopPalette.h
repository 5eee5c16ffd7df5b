#pragma once
// The colours of a dark desktop theme, as one gives them to every Qt program.
#include <QColor>
#include <QPalette>

inline QPalette DarkDesktopPalette() {
  QPalette p(QColor(49, 54, 59));  // its light, dark and mid shades follow from the window's
  const QColor text(239, 240, 241);
  for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) p.setColor(role, text);
  p.setColor(QPalette::Base, QColor(35, 38, 41));
  p.setColor(QPalette::AlternateBase, QColor(49, 54, 59));
  p.setColor(QPalette::Highlight, QColor(61, 174, 233));
  p.setColor(QPalette::HighlightedText, QColor(252, 252, 252));
  for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
    p.setColor(QPalette::Disabled, role, QColor(110, 113, 115));
  return p;
}
