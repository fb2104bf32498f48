/*
 * Runs tweens from one shared runner: the Tweens builders fill a Tween and hand it to
 * TweenRunner::Add, which parks it in adding_ until the next LateUpdate. From then on Step waits
 * out the delay, runs capture_ once to fix the start value and obtain apply_, then feeds apply_
 * the eased progress until t reaches 1. Finishing or killing only sets dead_, and the runner drops
 * dead tweens after its pass, so callbacks may add or kill tweens in the middle of one.
 */
#include "engine/ui/Tween.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {

float Evaluate(Ease e, float t) {
  t = Mathf::Clamp01(t);
  switch (e) {
    case Ease::Linear:
      return t;
    case Ease::InQuad:
      return t * t;
    case Ease::OutQuad:
      return t * (2 - t);
    case Ease::InOutQuad:
      // The two halves meet at 0.5: t = 0.25 gives 0.125 and t = 0.75 gives 0.875.
      return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
    case Ease::OutCubic:
      return 1 - (1 - t) * (1 - t) * (1 - t);
    case Ease::InOutSine:
      return 0.5f - 0.5f * std::cos(Mathf::PI * t);
    // Passes 1 before settling: at t = 0.5, u is -0.5 and the result is 1 + 0.25 * 0.35079, about
    // 1.088.
    case Ease::OutBack: {
      const float s = 1.70158f, u = t - 1;
      return 1 + u * u * ((s + 1) * u + s);
    }
  }
  return t;
}

void Tween::Kill(bool complete) {
  if (dead_) return;
  if (complete && (!targetAlive_ || *targetAlive_)) {
    // Completing a tween still in its delay has no applier yet, so the start value is captured
    // now; on-start is not called.
    if (!started_ && capture_) apply_ = capture_();
    if (apply_) apply_(1);
    // Set before the callback, so a Kill from inside on-complete returns at once instead of
    // completing twice.
    dead_ = true;
    if (onComplete_) onComplete_();
    return;
  }
  dead_ = true;
}

void Tween::Step(float dt) {
  if (dead_) return;
  if (targetAlive_ && !*targetAlive_) {
    dead_ = true;
    return;
  }
  if (!started_) {
    // With a delay of 0.5 and 0.48 already waited, a dt of 0.05 makes 0.53, and the tween starts
    // with 0.03 elapsed.
    waited_ += dt;
    if (waited_ < delay_) return;
    started_ = true;
    // Time past the delay counts toward the tween.
    dt = waited_ - delay_;
    if (capture_) apply_ = capture_();
    if (onStart_) onStart_();
    // On-start may have killed this tween.
    if (dead_) return;
  }
  elapsed_ += dt;
  // A zero duration finishes in its first step after the delay and never divides by zero.
  const float t = duration_ > 0 ? std::min(1.f, elapsed_ / duration_) : 1.f;
  // The last step passes exactly 1, not the curve's rounded result, so the value lands on its
  // target.
  if (apply_) apply_(t >= 1 ? 1.f : Evaluate(ease_, t));
  if (t >= 1) {
    dead_ = true;
    if (onComplete_) onComplete_();
  }
}

TweenRunner& TweenRunner::Instance() {
  if (TweenRunner* r = current_.get()) return *r;
  GameObject* go = GameObject::Create("Tweens");
  DontDestroyOnLoad(go);
  TweenRunner* r = go->AddComponent<TweenRunner>();
  current_ = r;
  return *r;
}

Tween& TweenRunner::Add(std::shared_ptr<Tween> t) {
  // A weak self-reference lets weak() hand out handles without the tween keeping itself alive.
  t->self_ = t;
  adding_.push_back(std::move(t));
  return *adding_.back();
}

void TweenRunner::LateUpdate() {
  // Merging first gives a tween added during Update its first step this frame; one added by a
  // callback below waits for the next LateUpdate.
  tweens_.insert(tweens_.end(), adding_.begin(), adding_.end());
  adding_.clear();
  const float scaled = Time::deltaTime(), unscaled = Time::unscaledDeltaTime();
  // Index loop: callbacks may add tweens (to adding_) but never touch tweens_.
  for (size_t i = 0; i < tweens_.size(); ++i) {
    const auto t = tweens_[i];
    t->Step(t->unscaled_ ? unscaled : scaled);
  }
  std::erase_if(tweens_, [](const std::shared_ptr<Tween>& t) { return t->dead_; });
}

int TweenRunner::KillTarget(const void* target, bool complete) {
  int n = 0;
  for (auto* list : {&tweens_, &adding_})
    for (size_t i = 0; i < list->size(); ++i) {
      // Indexing and copying the pointer both matter: an on-complete callback may add to adding_
      // and reallocate it during this loop.
      const auto t = (*list)[i];
      if (t->target_ == target && !t->dead_) {
        t->Kill(complete);
        ++n;
      }
    }
  return n;
}

Tween& Tweens::Make(const Object& owner, float duration, std::function<Tween::Apply()> capture) {
  auto t = std::make_shared<Tween>();
  t->duration_ = std::max(0.f, duration);
  t->capture_ = std::move(capture);
  t->targetAlive_ = owner.aliveFlag();
  // Used only as an identity for KillTarget, never dereferenced; liveness comes from the shared
  // flag.
  t->target_ = &owner;
  return TweenRunner::Instance().Add(std::move(t));
}

namespace {
// Unclamped, so that OutBack's progress above 1 really carries the value past its target.
float Lerp(float a, float b, float k) { return Mathf::LerpUnclamped(a, b, k); }
Vector2 Lerp(Vector2 a, Vector2 b, float k) { return a + (b - a) * k; }
Vector3 Lerp(Vector3 a, Vector3 b, float k) { return Vector3::LerpUnclamped(a, b, k); }
engine::Color Lerp(engine::Color a, engine::Color b, float k) {
  return {Lerp(a.r, b.r, k), Lerp(a.g, b.g, k), Lerp(a.b, b.b, k), Lerp(a.a, b.a, k)};
}
}  // namespace

// Two stages: `get` runs when the tween starts, not when it is built, and the value it returns
// stays fixed in the applier. The callers' lambdas hold plain references to components, which is
// why Step and Kill check the game object's alive flag before calling them.
template <class V, class Get, class Set>
Tween& Tweens::Property(const Object& owner, float d, V to, Get get, Set set) {
  return Make(owner, d, [get, set, to]() -> Tween::Apply {
    const V from = get();
    return [set, from, to](float k) { set(Lerp(from, to, k)); };
  });
}

Tween& Tweens::Scale(Transform& t, Vector3 to, float d) {
  return Property(
      t.gameObject(), d, to, [&t] { return t.localScale(); }, [&t](Vector3 v) { t.SetLocalScale(v); });
}

Tween& Tweens::ScaleX(Transform& t, float to, float d) {
  return Property(
      t.gameObject(), d, to, [&t] { return t.localScale().x; },
      [&t](float x) {
        // Reads the scale afresh each step, so changes made to y and z meanwhile survive.
        Vector3 s = t.localScale();
        s.x = x;
        t.SetLocalScale(s);
      });
}

Tween& Tweens::Move(Transform& t, Vector3 to, float d) {
  return Property(
      t.gameObject(), d, to, [&t] { return t.position(); }, [&t](Vector3 v) { t.SetPosition(v); });
}

Tween& Tweens::LocalMove(Transform& t, Vector3 to, float d) {
  return Property(
      t.gameObject(), d, to, [&t] { return t.localPosition(); }, [&t](Vector3 v) { t.SetLocalPosition(v); });
}

Tween& Tweens::AnchorPos(RectTransform& rt, Vector2 to, float d) {
  return Property(
      rt.gameObject(), d, to, [&rt] { return rt.anchoredPosition(); },
      [&rt](Vector2 v) { rt.SetAnchoredPosition(v); });
}

Tween& Tweens::AnchorPosY(RectTransform& rt, float to, float d) {
  return Property(
      rt.gameObject(), d, to, [&rt] { return rt.anchoredPosition().y; },
      [&rt](float y) {
        rt.SetAnchoredPosition({rt.anchoredPosition().x, y});
      });
}

Tween& Tweens::Fade(Graphic& g, float to, float d) {
  return Property(
      g.gameObject(), d, to, [&g] { return g.alpha(); }, [&g](float a) { g.SetAlpha(a); });
}

Tween& Tweens::Fade(CanvasGroup& g, float to, float d) {
  return Property(
      g.gameObject(), d, to, [&g] { return g.alpha(); }, [&g](float a) { g.SetAlpha(a); });
}

Tween& Tweens::Color(Graphic& g, engine::Color to, float d) {
  return Property(
      g.gameObject(), d, to, [&g] { return g.color(); }, [&g](engine::Color c) { g.SetColor(c); });
}

Tween& Tweens::Value(float from, float to, float d, std::function<void(float)> set, const Object* owner) {
  auto t = std::make_shared<Tween>();
  t->duration_ = std::max(0.f, d);
  t->capture_ = [from, to, set] {
    return [from, to, set](float k) { set(Mathf::LerpUnclamped(from, to, k)); };
  };
  // Without an owner nothing ends the tween early except its own Kill, and Tweens::Kill cannot
  // find it.
  if (owner) {
    t->targetAlive_ = owner->aliveFlag();
    t->target_ = owner;
  }
  return TweenRunner::Instance().Add(std::move(t));
}

Tween& Tweens::DelayedCall(float delay, std::function<void()> fn, bool unscaled) {
  auto t = std::make_shared<Tween>();
  // The duration stays 0, so the step that uses up the delay also completes the tween and calls
  // `fn`.
  t->delay_ = delay;
  t->unscaled_ = unscaled;
  t->onComplete_ = std::move(fn);
  return TweenRunner::Instance().Add(std::move(t));
}

// Matches by address. The property builders register the game object, so pass that, not the
// Transform or Graphic being animated.
int Tweens::Kill(const Object& target, bool complete) {
  return TweenRunner::Instance().KillTarget(&target, complete);
}

}  // namespace engine
