#pragma once
// The frame clock. Game time is scaled by the time scale; unscaled time is not; real time
// follows the injected frame clock even across a paused game. Written only by the Runtime.
#include <cstdint>

namespace engine {

struct TimeState {
  float time = 0, deltaTime = 0, unscaledTime = 0, unscaledDeltaTime = 0;
  double realtime = 0;
  float fixedTime = 0, fixedDeltaTime = 0.02f, timeScale = 1, maximumDeltaTime = 1.0f / 3.0f;
  int64_t frameCount = 0;
  bool inFixed = false;
};

class Time {
 public:
  static float time() { return s_.time; }
  static float deltaTime() { return s_.inFixed ? s_.fixedDeltaTime : s_.deltaTime; }
  static float unscaledTime() { return s_.unscaledTime; }
  static float unscaledDeltaTime() { return s_.unscaledDeltaTime; }
  static float realtimeSinceStartup() { return static_cast<float>(s_.realtime); }
  static double realtimeSinceStartupAsDouble() { return s_.realtime; }
  static float fixedTime() { return s_.fixedTime; }
  static float fixedDeltaTime() { return s_.fixedDeltaTime; }
  static void SetFixedDeltaTime(float dt) { s_.fixedDeltaTime = dt; }
  static float fixedUnscaledDeltaTime() { return s_.fixedDeltaTime; }
  static float timeScale() { return s_.timeScale; }
  static void SetTimeScale(float scale) { s_.timeScale = scale < 0 ? 0 : scale; }
  static float maximumDeltaTime() { return s_.maximumDeltaTime; }
  static int64_t frameCount() { return s_.frameCount; }
  static bool inFixedTimeStep() { return s_.inFixed; }

 private:
  friend class Runtime;
  using State = TimeState;
  static inline State s_{};
};

}  // namespace engine
