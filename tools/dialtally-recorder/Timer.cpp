/*
 * Keeps one sd-event time source, created at the first arming and reused by later ones; firing
 * marks the timer idle or rearms it, then runs the callback.
 */
#include "Timer.h"

#include <ctime>

Timer::Timer(sd_event* event, std::function<void()> fired) : event_(event), fired_(std::move(fired)) {}

Timer::~Timer() { sd_event_source_disable_unref(source_); }

void Timer::Arm(std::uint64_t fromUsec) {
  const std::uint64_t at = fromUsec + delayUs_;
  if (!source_) {
    if (sd_event_add_time(event_, &source_, CLOCK_MONOTONIC, at, slackUs_, &Timer::OnTime, this) < 0) {
      source_ = nullptr;
      active_ = false;
      return;
    }
  } else {
    sd_event_source_set_time(source_, at);
    sd_event_source_set_time_accuracy(source_, slackUs_);
    // sd-event switches a one-shot source off as it fires, so rearming must enable it again.
    sd_event_source_set_enabled(source_, SD_EVENT_ONESHOT);
  }
  active_ = true;
}

void Timer::Start(std::chrono::milliseconds delay, std::chrono::milliseconds slack, bool repeating) {
  delayUs_ = static_cast<std::uint64_t>(delay.count()) * 1000;
  // sd-event takes 0 as its default slack (a quarter second): at least a microsecond is asked for.
  slackUs_ = slack.count() > 0 ? static_cast<std::uint64_t>(slack.count()) * 1000 : 1;
  repeating_ = repeating;
  std::uint64_t now = 0;
  sd_event_now(event_, CLOCK_MONOTONIC, &now);
  Arm(now);
}

void Timer::Stop() {
  if (source_) sd_event_source_set_enabled(source_, SD_EVENT_OFF);
  active_ = false;
}

int Timer::OnTime(sd_event_source*, std::uint64_t usec, void* self) {
  auto* timer = static_cast<Timer*>(self);
  timer->active_ = false;
  // Counts from the due time, so lateness does not add up: a 1 s timer due at 5.0 s but run at 5.2
  // s is next due at 6.0 s.
  if (timer->repeating_) timer->Arm(usec);
  // Comes last, so a Start or Stop made inside the callback stands.
  timer->fired_();
  return 0;
}
