#pragma once
#include <QMouseEvent>
#include <functional>

#include "widgets/QtSurface.h"

// The picture of the rate table, in pixels, telling its owner of every press and
// every move with the buttons then held.
class RatePicture final : public QtSurface {
 public:
  RatePicture(QWidget* parent, int width, int height) : QtSurface(parent, width, height, width, height) {}

  std::function<void(Qt::MouseButtons buttons, QPointF at)> onMouse;

 protected:
  void mousePressEvent(QMouseEvent* event) override { Tell(event); }
  void mouseMoveEvent(QMouseEvent* event) override { Tell(event); }

 private:
  void Tell(QMouseEvent* event) {
    if (onMouse) onMouse(event->buttons(), event->position());
  }
};
