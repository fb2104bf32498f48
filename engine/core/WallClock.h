#pragma once
// The wall clock that DateTime::Now() reads. Real local time by default. Once set (the
// headless runner's --clock, a test), it starts at the given local time and advances with
// the frame clock (real time since start-up, virtual in the headless runner) and with
// Advance(); a new Runtime resetting the frame clock does not move it backwards.
#include "engine/core/DateTime.h"

namespace engine {

class WallClock {
 public:
  static DateTime Now();
  // The operating system's local time, whatever the mode.
  static DateTime SystemNow();

  // Fixes the clock at `now`; from here it follows the frame clock.
  static void Set(DateTime now);
  // Moves the clock forward (or back, for negative seconds). On the real clock this keeps an
  // offset, so "time travel" works in a window session too.
  static void Advance(double seconds);
  // Back to the operating system's time, without offset.
  static void UseSystemClock();
  static bool IsSet() { return fixed_; }

 private:
  static double FrameSeconds();

  static inline bool fixed_ = false;
  static inline DateTime base_{};          // the clock's reading at frame time anchor_
  static inline double anchor_ = 0;        // frame clock seconds when base_ was taken
  static inline double lastFrame_ = 0;     // last frame clock seen, to notice a reset
  static inline int64_t offsetTicks_ = 0;  // Advance() on the system clock
};

}  // namespace engine
