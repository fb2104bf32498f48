/*
 * Now() has two modes: system time plus an offset, or a set base plus the frame time elapsed since
 * its anchor. Set() and UseSystemClock() switch between them, and Advance() shifts whichever is
 * active.
 */
#include "engine/core/WallClock.h"

#include <chrono>
#include <ctime>

#include "engine/core/Time.h"

namespace engine {

DateTime WallClock::SystemNow() {
  using namespace std::chrono;
  const auto now = system_clock::now();
  const std::time_t secs = system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&secs, &local);
  const auto sub = duration_cast<microseconds>(now.time_since_epoch()) % seconds(1);
  // tm counts years from 1900 and months from 0; a leap second 60 is held at 59.
  const auto date = DateTime::FromParts(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                                        local.tm_min, local.tm_sec == 60 ? 59 : local.tm_sec);
  // Before 1970 the remainder is negative: -300000 wraps to 700000 microseconds, then times 10 for
  // ticks.
  return date ? date->AddTicks((sub.count() + 1'000'000) % 1'000'000 * 10) : DateTime();
}

double WallClock::FrameSeconds() {
  const double frame = Time::realtimeSinceStartupAsDouble();
  if (frame < lastFrame_) {
    // A new Runtime restarted the frame clock: carry the elapsed time into the base.
    base_ = base_.AddSeconds(lastFrame_ - anchor_);
    anchor_ = frame;
  }
  lastFrame_ = frame;
  return frame;
}

DateTime WallClock::Now() {
  if (!fixed_) return SystemNow().AddTicks(offsetTicks_);
  return base_.AddSeconds(FrameSeconds() - anchor_);
}

void WallClock::Set(DateTime now) {
  fixed_ = true;
  base_ = now;
  lastFrame_ = Time::realtimeSinceStartupAsDouble();
  anchor_ = lastFrame_;
}

void WallClock::Advance(double seconds) {
  if (fixed_) {
    base_ = base_.AddSeconds(seconds);
  } else {
    offsetTicks_ += TimeSpan::FromSeconds(seconds).Ticks();
  }
}

void WallClock::UseSystemClock() {
  fixed_ = false;
  offsetTicks_ = 0;
}

}  // namespace engine
