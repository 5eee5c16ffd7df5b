#pragma once
// One page of the main window, behind its tab. The window presenter keeps the pages
// in one list, in the order of their tabs, and asks the one in front for Copy.
#include <string>

class Page {
 public:
  virtual ~Page() = default;
  // Shows again what the log session holds.
  virtual void Refresh() = 0;
  // What Copy puts on the clipboard while the page is in front.
  virtual std::string CopyText() = 0;
};
