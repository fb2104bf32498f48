#pragma once
// Billboard particles: bursts (Emit) and a steady rate, each particle living `lifetime`
// seconds, moving at `startSpeed` in a cone around the object's up, pulled by gravity,
// its colour and size blended from start to end over its life. Simulated in world space.
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Random.h"
#include "engine/core/Vector.h"

namespace engine {

struct Particle {
  Vector3 position, velocity;
  float age = 0, lifetime = 1, size = 0.1f;
};

class ParticleSystem : public Component {
 public:
  float lifetime = 1;
  float startSpeed = 3;
  float startSize = 0.15f, endSize = 0.05f;
  Color startColor = Color::white(), endColor = Color::white().WithAlpha(0);
  // Multiples of the world gravity (9.81 down).
  float gravityModifier = 1;
  // Half-angle of the emission cone in degrees; 180 sprays in all directions.
  float coneAngle = 35;
  float emissionRate = 0;  // particles per second while playing
  int maxParticles = 500;
  bool playOnAwake = false;
  bool useUnscaledTime = false;
  // Lifetime jitter as a fraction (0.2 -> each particle lives 80%..100%).
  float lifetimeJitter = 0.2f;

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  static const std::vector<ParticleSystem*>& all() { return all_; }
  void Update();

  void Play() { playing_ = true; }
  void Stop() { playing_ = false; }
  void Clear() { particles_.clear(); }
  void Emit(int count);
  bool isPlaying() const { return playing_; }
  bool IsAlive() const { return playing_ || !particles_.empty(); }
  int particleCount() const { return static_cast<int>(particles_.size()); }
  const std::vector<Particle>& particles() const { return particles_; }
  // Colour and size of a particle at its current age.
  Color ColorOf(const Particle& p) const;
  float SizeOf(const Particle& p) const;
  // Advances by dt seconds; Update calls it with the frame delta.
  void Simulate(float dt);

 private:
  std::vector<Particle> particles_;
  bool playing_ = false;
  float emitAccumulator_ = 0;
  Rng rng_{0x5eed};
  static inline std::vector<ParticleSystem*> all_;
};

}  // namespace engine
