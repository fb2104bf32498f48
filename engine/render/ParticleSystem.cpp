/*
 * Moves, ages and emits particles. Update passes the frame time to Simulate, which advances the
 * living, removes the expired and then calls Emit for the steady rate; Emit can also be called
 * directly for a burst. Stop ends only the steady rate, and particles already out live on.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"

namespace engine {

void ParticleSystem::OnEnable() { all_.push_back(this); }
void ParticleSystem::OnDisable() { std::erase(all_, this); }

void ParticleSystem::Start() {
  if (playOnAwake) Play();
}

void ParticleSystem::Update() { Simulate(useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime()); }

void ParticleSystem::Emit(int count) {
  const Vector3 origin = transform().position();
  const Vector3 up = transform().up(), right = transform().right(), fwd = transform().forward();
  const float maxAngle = Mathf::Clamp(coneAngle, 0.f, 180.f) * Mathf::Deg2Rad;
  for (int i = 0; i < count && static_cast<int>(particles_.size()) < maxParticles; ++i) {
    // Uniform over the spherical cap: cos(theta) uniform in [cos(max), 1].
    const float cosT = 1 - rng_.NextFloat01() * (1 - std::cos(maxAngle));
    const float sinT = std::sqrt(std::max(0.f, 1 - cosT * cosT));
    const float phi = rng_.NextFloat01() * 2 * Mathf::PI;
    const Vector3 dir = up * cosT + right * (sinT * std::cos(phi)) + fwd * (sinT * std::sin(phi));
    Particle p;
    p.position = origin;
    p.velocity = dir * startSpeed;
    // The lower bound keeps the divisions by lifetime in ColorOf and SizeOf away from zero.
    p.lifetime = std::max(1e-3f, lifetime * (1 - lifetimeJitter * rng_.NextFloat01()));
    p.size = startSize;
    particles_.push_back(p);
  }
}

void ParticleSystem::Simulate(float dt) {
  if (dt <= 0) return;
  const Vector3 g{0, -9.81f * gravityModifier, 0};
  for (Particle& p : particles_) {
    p.age += dt;
    p.velocity += g * dt;
    p.position += p.velocity * dt;
  }
  // Expired particles go before new ones come, which frees room under maxParticles. New ones start
  // at age 0 and first move in the next step.
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
  if (playing_ && emissionRate > 0) {
    // Carries the fraction over between steps: 30 per second at 0.05 s gives 1.5, so one is
    // emitted and 0.5 stays; the next step reaches 2 and emits two.
    emitAccumulator_ += emissionRate * dt;
    const int n = static_cast<int>(emitAccumulator_);
    emitAccumulator_ -= n;
    Emit(n);
  }
}

Color ParticleSystem::ColorOf(const Particle& p) const {
  return Color::Lerp(startColor, endColor, p.age / p.lifetime);
}

float ParticleSystem::SizeOf(const Particle& p) const {
  return Mathf::Lerp(startSize, endSize, p.age / p.lifetime);
}

}  // namespace engine
