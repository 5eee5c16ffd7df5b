/*
 * Carries palette colours over to the drawings' own Color type: LookColorsOf reads four roles and
 * passes each through ToSurfaceColor, which keeps red, green and blue and drops alpha.
 */
#include "widgets/PaletteColors.h"

Color ToSurfaceColor(const QColor& color) {
  const QColor rgb = color.toRgb();
  return Color::Rgb(static_cast<std::uint8_t>(rgb.red()), static_cast<std::uint8_t>(rgb.green()),
                    static_cast<std::uint8_t>(rgb.blue()));
}

LookColors LookColorsOf(const QPalette& palette) {
  const auto colour = [&palette](QPalette::ColorRole role) {
    return ToSurfaceColor(palette.color(QPalette::Active, role));
  };
  return LookColors{colour(QPalette::Window), colour(QPalette::WindowText), colour(QPalette::Base),
                    colour(QPalette::Text)};
}
