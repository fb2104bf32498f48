/*
 * Turns a seed into a repeatable stream of integers and points. The point functions retry until a
 * sample fits, so they advance the shared generator by a varying number of draws.
 */
#include "engine/core/Random.h"

#include <cmath>

namespace engine {

namespace {
uint32_t SplitMix(uint64_t& x) {
  uint64_t z = (x += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return static_cast<uint32_t>((z ^ (z >> 31)) >> 16);
}
uint32_t Rotl(uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }
}  // namespace

void Rng::Seed(uint32_t seed) {
  uint64_t x = seed;
  for (auto& s : s_) s = SplitMix(x);
  // An all-zero state would stay zero and return 0 on every draw.
  if ((s_[0] | s_[1] | s_[2] | s_[3]) == 0) s_[0] = 1;
}

uint32_t Rng::NextU32() {
  const uint32_t result = Rotl(s_[1] * 5, 7) * 9;
  const uint32_t t = s_[1] << 9;
  s_[2] ^= s_[0];
  s_[3] ^= s_[1];
  s_[1] ^= s_[2];
  s_[0] ^= s_[3];
  s_[2] ^= t;
  s_[3] = Rotl(s_[3], 11);
  return result;
}

int Rng::Range(int min, int max) {
  if (max <= min) return min;
  // Widened to 64 bits because max - min can overflow int. The high half of draw times span stays
  // below span: span 6 and draw 0x80000000 give 3.
  const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
  return static_cast<int>(min + static_cast<int64_t>((static_cast<uint64_t>(NextU32()) * span) >> 32));
}

Vector3 Random::insideUnitSphere() {
  for (;;) {
    const Vector3 p{rng_.Range(-1.0f, 1.0f), rng_.Range(-1.0f, 1.0f), rng_.Range(-1.0f, 1.0f)};
    if (p.sqrMagnitude() <= 1.0f) return p;
  }
}

Vector3 Random::onUnitSphere() {
  for (;;) {
    const Vector3 p = insideUnitSphere();
    if (p.sqrMagnitude() > 1e-6f) return p.normalized();
  }
}

Vector2 Random::insideUnitCircle() {
  for (;;) {
    const Vector2 p{rng_.Range(-1.0f, 1.0f), rng_.Range(-1.0f, 1.0f)};
    if (p.sqrMagnitude() <= 1.0f) return p;
  }
}

}  // namespace engine
