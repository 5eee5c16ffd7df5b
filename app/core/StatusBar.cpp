/*
 * Keeps range, value and text whether or not a view is attached, so a view attached late is shown
 * the present state.
 */
#include "app/core/StatusBar.h"

void StatusBar::Attach(StatusView* view) {
  view_ = view;
  if (!view_) return;
  view_->ShowProgress(min_, max_, value_);
  view_->ShowStatusText(text_);
}

void StatusBar::SetValue(std::int32_t v) {
  value_ = v < min_ ? min_ : v > max_ ? max_ : v;
  if (view_) view_->ShowProgress(min_, max_, value_);
}

void StatusBar::SetText(std::string text) {
  text_ = std::move(text);
  if (view_) view_->ShowStatusText(text_);
}
