#pragma once
// Seeded pseudo-random numbers. `Random` is the engine's one shared generator behind one
// seed; `Rng` is an independent generator for code that seeds its own (shuffles).
#include <cstdint>

#include "engine/core/Vector.h"

namespace engine {

// xoshiro128** — small, fast and the same on every platform.
class Rng {
 public:
  explicit Rng(uint32_t seed = 1) { Seed(seed); }
  void Seed(uint32_t seed);
  uint32_t NextU32();
  // [0, 1)
  float NextFloat01() { return static_cast<float>(NextU32() >> 8) * (1.0f / 16777216.0f); }
  // [0, 1]
  float NextFloatClosed01() { return static_cast<float>(NextU32() >> 8) * (1.0f / 16777215.0f); }
  // Half-open [min, max); returns min when max <= min.
  int Range(int min, int max);
  // Closed [min, max].
  float Range(float min, float max) { return min + (max - min) * NextFloatClosed01(); }

 private:
  uint32_t s_[4];
};

class Random {
 public:
  static void InitState(uint32_t seed) { rng_.Seed(seed); seed_ = seed; }
  static uint32_t seed() { return seed_; }
  static int Range(int min, int max) { return rng_.Range(min, max); }
  static float Range(float min, float max) { return rng_.Range(min, max); }
  static float value() { return rng_.NextFloatClosed01(); }
  static Vector3 insideUnitSphere();
  static Vector3 onUnitSphere();
  static Vector2 insideUnitCircle();
  static Rng& generator() { return rng_; }

 private:
  static inline Rng rng_{1};
  static inline uint32_t seed_ = 1;
};

}  // namespace engine
