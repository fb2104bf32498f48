#include "app/autoplay/KnifePilot.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "game/knife/KnifeMover.h"

namespace app::autoplay {

using engine::Vector3;

namespace {
constexpr float kStep = 1 / 60.f;
// Knife layer and cut pieces are not ground.
constexpr int kGroundMask = ~((1 << 8) | (1 << 9));
// The blade tip reaches this far below the knife's origin when it comes down point first.
constexpr float kReach = 0.7f;
// Fewer taps than this apart would only re-kick the same flight.
constexpr float kMinTapGap = 0.18f;
}  // namespace

void KnifePilot::Reset() {
  sinceTap_ = 10;
  stuckFor_ = restingFor_ = 0;
  stuckWait_ = rng_.Range(0.2f, 0.45f);
}

bool KnifePilot::Tap() {
  sinceTap_ = 0;
  stuckFor_ = restingFor_ = 0;
  stuckWait_ = rng_.Range(0.2f, 0.45f);
  return true;
}

Ground KnifePilot::GroundAt(float z, float fromY) {
  engine::RaycastHit hit;
  if (!engine::Physics::Raycast({0, fromY, z}, Vector3::down(), hit, fromY + 10, kGroundMask,
                                engine::QueryTriggerInteraction::Ignore))
    return Ground::Nothing;
  const engine::GameObject& go = hit.collider->gameObject();
  if (go.CompareTag("SafeSpot")) return Ground::Safe;
  if (go.CompareTag("SafeSpot_Finish")) return Ground::Finish;
  if (go.CompareTag("Ground_Death")) return Ground::Deadly;
  // Targets give way to the blade; what is under them decides.
  if (go.CompareTag("KnifeTarget")) return GroundAt(z, hit.point.y - 0.05f);
  return Ground::Solid;
}

Forecast KnifePilot::Predict(Vector3 p, Vector3 v, float maxSeconds) {
  const Vector3 g = engine::Physics::gravity();
  Forecast f;
  for (float t = 0; t < maxSeconds; t += kStep) {
    const Vector3 next = p + v * kStep;
    v = v + g * kStep;
    // Something in the way between the two points (stone, a wall): the flight is blocked.
    engine::RaycastHit hit;
    const Vector3 d = next - p;
    const float len = d.magnitude();
    if (len > 1e-5f && engine::Physics::Raycast(p, d / len, hit, len, kGroundMask,
                                                engine::QueryTriggerInteraction::Ignore)) {
      const engine::GameObject& go = hit.collider->gameObject();
      if (!go.CompareTag("SafeSpot") && !go.CompareTag("SafeSpot_Finish") && !go.CompareTag("KnifeTarget")) {
        f.blocked = !go.CompareTag("Ground_Death");
        f.ground = go.CompareTag("Ground_Death") ? Ground::Deadly : Ground::Solid;
        f.point = hit.point;
        f.seconds = t;
        return f;
      }
    }
    p = next;
    if (v.y < 0) {
      engine::RaycastHit below;
      if (engine::Physics::Raycast(p, Vector3::down(), below, kReach, kGroundMask,
                                   engine::QueryTriggerInteraction::Ignore) &&
          !below.collider->gameObject().CompareTag("KnifeTarget")) {
        f.ground = GroundAt(p.z, p.y);
        f.point = below.point;
        f.seconds = t;
        return f;
      }
    }
  }
  f.ground = GroundAt(p.z, p.y);
  f.seconds = maxSeconds;
  return f;
}

bool KnifePilot::Decide(engine::GameObject& knife, float dt) {
  sinceTap_ += dt;
  auto* mover = knife.GetComponent<KnifeMover>();
  auto* body = knife.GetComponent<engine::Rigidbody>();
  if (!mover || !body || mover->totalStop) return false;
  const Vector3 p = knife.transform().position();
  const Vector3 v = body->velocity();
  const Vector3 kick{0, mover->jumpForce, mover->jumpForce * 0.5f};

  if (mover->stop || body->isKinematic()) {
    stuckFor_ += dt;
    restingFor_ = 0;
    if (stuckFor_ < stuckWait_) return false;
    // A hop from here: if it would come down on deadly ground or a wall, hop anyway and
    // save it in the air (the forecast at the top decides the second tap).
    return Tap();
  }
  stuckFor_ = 0;

  // Resting on its side or guard (not stuck): only a tap frees it.
  if (v.magnitude() < 0.3f) {
    restingFor_ += dt;
    if (restingFor_ > 0.35f && sinceTap_ > kMinTapGap) return Tap();
    return false;
  }
  restingFor_ = 0;
  if (sinceTap_ < kMinTapGap) return false;

  const Forecast now = Predict(p, v);
  if (Good(now)) return false;
  // A tap now replaces the velocity with a fresh kick from here.
  const Forecast after = Predict(p, kick);
  if (Good(after)) {
    // Waiting can also help (a later kick starts further on); kick once falling, or when
    // the current flight is about to end badly.
    if (v.y < 0 || now.seconds < 0.35f) return Tap();
    return false;
  }
  // Nothing good either way: kick at the last moment, it at least buys height.
  if (now.seconds < 0.12f) return Tap();
  return false;
}

}  // namespace app::autoplay
