#pragma once
// Printed texts that come too close: on one line of a page, a text that ends less
// than a blank before the next one begins.
#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

struct PlacedText {
  int page;
  double x, y;
  double width;  // of the text, in its font
  double blank;  // of one blank in that font
  std::string text;
};

// Each crowded pair as "left|right".
inline std::vector<std::string> CrowdedTexts(std::vector<PlacedText> texts) {
  std::sort(texts.begin(), texts.end(), [](const PlacedText& a, const PlacedText& b) {
    return std::tie(a.page, a.y, a.x) < std::tie(b.page, b.y, b.x);
  });
  std::vector<std::string> crowded;
  for (std::size_t i = 1; i < texts.size(); ++i) {
    const PlacedText &left = texts[i - 1], &right = texts[i];
    if (left.page == right.page && left.y == right.y && left.x + left.width + left.blank > right.x)
      crowded.push_back(left.text + "|" + right.text);
  }
  return crowded;
}
