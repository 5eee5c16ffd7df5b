#pragma once
#include <QKeyEvent>
#include <QMouseEvent>
#include <QRect>
#include <functional>

#include "widgets/QtSurface.h"

// The picture of the rate table, in pixels. It tells its owner of every press and
// every move with the buttons then held, and keeps a cursor on one cell for the
// keyboard: the arrows move it, Space sets its cell to the chosen zone, Delete
// back to the Default Rate, and an arrow with Shift sets every cell it passes, as
// a drag does. Screen readers see a table of 7 days by 24 hours.
class RatePicture final : public QtSurface {
  Q_OBJECT

 public:
  static constexpr int kHours = 24;
  static constexpr int kDays = 7;

  RatePicture(QWidget* parent, int width, int height);

  std::function<void(Qt::MouseButtons buttons, QPointF at)> onMouse;
  // Sets the cell of the hour (0 to 23) and the day (1 = Sunday to 7) to the chosen
  // zone, or with toDefault to the Default Rate.
  std::function<void(int hour, int day, bool toDefault)> onKeySet;
  // What a screen reader says of a cell: its day, its hours and its zone.
  std::function<QString(int hour, int day)> cellName;

  int CursorHour() const { return cursorHour_; }
  int CursorDay() const { return cursorDay_; }
  // Clamped to the grid.
  void MoveCursor(int hour, int day);
  // The cell's place in the picture, its border included.
  static QRect CellRect(int hour, int day);
  // To be called after a cell's zone changed, so that screen readers hear of it.
  void CellChanged(int hour, int day);

 protected:
  void mousePressEvent(QMouseEvent* event) override { Tell(event); }
  void mouseMoveEvent(QMouseEvent* event) override { Tell(event); }
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void Tell(QMouseEvent* event);
  void SetAtCursor(bool toDefault);
  // Screen readers hear of the cell under the cursor as the one with the focus.
  void TellCursorCell();

  int cursorHour_ = 0;
  int cursorDay_ = 1;
};
