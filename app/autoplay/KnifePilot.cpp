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
// How far from a plank's lip a landing must be to stay on it.
constexpr float kEdgeMargin = 0.35f;
// std::lround (halves away from zero) without the library call: the forecast asks for a
// sample at every step of every flight it plays out. x - trunc(x) is exact in float.
long RoundToLong(float x) {
  long i = static_cast<long>(x);
  const float frac = x - static_cast<float>(i);
  if (frac >= 0.5f)
    ++i;
  else if (frac <= -0.5f)
    --i;
  return i;
}
}  // namespace

void KnifePilot::Reset() {
  survey_.clear();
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

Ground KnifePilot::GroundAt(float z, float fromY, float& top) {
  engine::RaycastHit hit;
  top = -100;
  if (!engine::Physics::Raycast({0, fromY, z}, Vector3::down(), hit, fromY + 10, kGroundMask,
                                engine::QueryTriggerInteraction::Ignore))
    return Ground::Nothing;
  const engine::GameObject& go = hit.collider->gameObject();
  top = hit.point.y;
  if (go.CompareTag("SafeSpot")) return Ground::Safe;
  if (go.CompareTag("SafeSpot_Finish")) return Ground::Finish;
  if (go.CompareTag("Ground_Death")) return Ground::Deadly;
  // Targets give way to the blade; what is under them decides.
  if (go.CompareTag("KnifeTarget")) return GroundAt(z, hit.point.y - 0.05f, top);
  return Ground::Solid;
}

void KnifePilot::Survey(float fromZ, float toZ) {
  survey_.clear();
  surveyZ0_ = fromZ;
  for (float z = fromZ; z <= toZ; z += kSurveyStep) {
    Sample s;
    s.ground = GroundAt(z, 30, s.top);
    survey_.push_back(s);
  }
}

const KnifePilot::Sample& KnifePilot::At(float z) const {
  static const Sample kNothing{};
  const long i = RoundToLong((z - surveyZ0_) / kSurveyStep);
  if (i < 0 || i >= static_cast<long>(survey_.size())) return kNothing;
  return survey_[static_cast<size_t>(i)];
}

Forecast KnifePilot::Predict(Vector3 p, Vector3 v, float maxSeconds) const {
  const Vector3 g = engine::Physics::gravity();
  Forecast f;
  for (float t = 0; t < maxSeconds; t += kStep) {
    p = p + v * kStep;
    v = v + g * kStep;
    const Sample& s = At(p.z);
    // Walls and stones: anything solid that is not a landing surface, met from the side.
    if (s.ground == Ground::Solid && p.y - kReach * 0.5f < s.top) {
      f.blocked = true;
      f.ground = Ground::Solid;
      f.point = p;
      f.seconds = t;
      return f;
    }
    if (v.y < 0 && p.y - kReach <= s.top) {
      f.ground = s.ground;
      // A landing at the lip of a plank topples back over the edge: only a landing with
      // safe ground on both sides counts as safe.
      if (s.ground == Ground::Safe) {
        const Ground before = At(p.z - kEdgeMargin).ground, after = At(p.z + kEdgeMargin).ground;
        const auto landable = [](Ground g) { return g == Ground::Safe || g == Ground::Finish; };
        if (!landable(before) || !landable(after)) f.edge = true;
      }
      f.point = {0, s.top, p.z};
      f.seconds = t;
      return f;
    }
  }
  f.ground = At(p.z).ground;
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
  if (survey_.empty()) Survey(p.z - 10, p.z + 120);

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
