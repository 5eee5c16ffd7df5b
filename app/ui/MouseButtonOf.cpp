/*
 * Translates Qt's mouse buttons into the program's own enum; side buttons and Qt::NoButton become
 * Other.
 */
#include "app/ui/MouseButtonOf.h"

MouseButton MouseButtonOf(Qt::MouseButton button) {
  switch (button) {
    case Qt::LeftButton: return MouseButton::Left;
    case Qt::RightButton: return MouseButton::Right;
    case Qt::MiddleButton: return MouseButton::Middle;
    default: return MouseButton::Other;
  }
}
