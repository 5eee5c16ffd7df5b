#include "app/ui/ProgramLook.h"

#include <QApplication>
#include <QFont>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>
#include <memory>

namespace {

struct Look {
  QString style;
  QFont font;
  QPalette palette;
};

// The desktop's look, taken before the program first changes it.
const Look& DesktopLook(const QApplication& app) {
  static const Look kDesktop{app.style()->name(), QGuiApplication::font(), QGuiApplication::palette()};
  return kDesktop;
}

QPalette ClassicPalette(const QStyle& fusion) {
  QPalette palette = fusion.standardPalette();
  palette.setColor(QPalette::Window, QColor(192, 192, 192));
  palette.setColor(QPalette::Button, QColor(192, 192, 192));
  palette.setColor(QPalette::Light, Qt::white);
  palette.setColor(QPalette::Dark, QColor(128, 128, 128));
  palette.setColor(QPalette::Shadow, Qt::black);  // the dark shadow, under the grey one
  palette.setColor(QPalette::Mid, QColor(160, 160, 160));
  palette.setColor(QPalette::Highlight, QColor(0, 0, 128));
  palette.setColor(QPalette::HighlightedText, Qt::white);
  // Grey on grey stays readable: disabled captions in the darker grey of the shadows.
  for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
    palette.setColor(QPalette::Disabled, role, QColor(128, 128, 128));
  palette.setColor(QPalette::Disabled, QPalette::Light, Qt::white);
  return palette;
}

// Each part is set only when it differs, so that a look already in place, the
// desktop's above all, is left as it is and keeps following the desktop.
void SetStyle(QApplication& app, const QString& name) {
  if (app.style()->name().compare(name, Qt::CaseInsensitive) == 0) return;
  if (QStyle* style = QStyleFactory::create(name)) app.setStyle(style);
}

void SetPalette(QApplication& app, const QPalette& palette) {
  if (QGuiApplication::palette() != palette) app.setPalette(palette);
}

}  // namespace

void SetUpProgramLook(QApplication& app, bool followDesktop) {
  const Look& desktop = DesktopLook(app);
  if (followDesktop) {
    SetStyle(app, desktop.style);
    if (QGuiApplication::font() != desktop.font) app.setFont(desktop.font);
  } else {
    SetStyle(app, QStringLiteral("Fusion"));
    // Desktops differ in their font; the window is laid out, and its texts are
    // fitted, for Debian's own.
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(8);
    if (QGuiApplication::font() != font) app.setFont(font);
  }
  SetProgramColours(app, followDesktop);
}

void SetProgramColours(QApplication& app, bool followDesktop) {
  const Look& desktop = DesktopLook(app);
  if (followDesktop) {
    SetPalette(app, desktop.palette);
    return;
  }
  // The grey is Fusion's palette made classic, whichever style is in use.
  const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
  if (fusion) SetPalette(app, ClassicPalette(*fusion));
}
