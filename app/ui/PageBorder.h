#pragma once
#include <QWidget>

// The raised border of the tab pages: a black outline, white lines along the left
// and the top inside it (the top one two pixels wide), grey ones along the right
// and the bottom.
class PageBorder : public QWidget {
 public:
  using QWidget::QWidget;

 protected:
  void paintEvent(QPaintEvent* event) override;
};
