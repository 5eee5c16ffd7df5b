/*
 * Repaints the whole border on each paint event; later fills overlap earlier ones, so their order
 * decides the corners, where grey wins over white.
 */
#include "app/ui/PageBorder.h"

#include <QPainter>

void PageBorder::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const int w = width(), h = height();
  p.fillRect(rect(), QColor(192, 192, 192));
  p.setPen(Qt::black);
  p.drawRect(0, 0, w - 1, h - 1);
  p.fillRect(1, 1, 1, h - 2, Qt::white);
  p.fillRect(1, 1, w - 2, 2, Qt::white);
  p.fillRect(w - 2, 1, 1, h - 2, QColor(128, 128, 128));
  p.fillRect(1, h - 2, w - 2, 1, QColor(128, 128, 128));
}
