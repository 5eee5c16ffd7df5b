#include "app/ui/PageIcon.h"

#include <QBitmap>
#include <QPixmap>

#include "app/core/PageIcons.h"
#include "widgets/PaletteColors.h"
#include "widgets/QtSurface.h"

QIcon PageIcon(int page, const QPalette& palette) {
  // Drawn on a colour no icon uses, which then becomes the clear ground.
  constexpr Color kGround = Color::Rgb(255, 0, 255);
  QtSurface picture(nullptr, kPageIconWidth, kPageIconHeight, kPageIconWidth, kPageIconHeight, kGround);
  DrawPageIcon(picture, page, LookColorsOf(palette));
  QPixmap pixmap = QPixmap::fromImage(picture.Image());
  pixmap.setMask(pixmap.createMaskFromColor(picture.ToQColor(kGround)));
  return QIcon(pixmap);
}
