#pragma once
// The clock interstitial pacing is measured on: the engine's real time, which the host
// drives (virtual in tests and headless runs) and which a changed device date cannot move.
#include "engine/core/Time.h"

struct AdClock {
  using TimePoint = double;
  static TimePoint Now() { return engine::Time::realtimeSinceStartupAsDouble(); }
  static TimePoint After(TimePoint t, double seconds) { return t + seconds; }
};
