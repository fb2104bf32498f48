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
      return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
    case Ease::OutCubic:
      return 1 - (1 - t) * (1 - t) * (1 - t);
    case Ease::InOutSine:
      return 0.5f - 0.5f * std::cos(Mathf::PI * t);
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
    if (!started_ && capture_) apply_ = capture_();
    if (apply_) apply_(1);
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
    waited_ += dt;
    if (waited_ < delay_) return;
    started_ = true;
    // Time past the delay counts toward the tween.
    dt = waited_ - delay_;
    if (capture_) apply_ = capture_();
    if (onStart_) onStart_();
    if (dead_) return;
  }
  elapsed_ += dt;
  const float t = duration_ > 0 ? std::min(1.f, elapsed_ / duration_) : 1.f;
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
  t->self_ = t;
  adding_.push_back(std::move(t));
  return *adding_.back();
}

void TweenRunner::LateUpdate() {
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
  t->target_ = &owner;
  return TweenRunner::Instance().Add(std::move(t));
}

Tween& Tweens::Scale(Transform& t, Vector3 to, float d) {
  return Make(t.gameObject(), d, [&t, to] {
    const Vector3 from = t.localScale();
    return [&t, from, to](float k) { t.SetLocalScale(Vector3::LerpUnclamped(from, to, k)); };
  });
}

Tween& Tweens::ScaleX(Transform& t, float to, float d) {
  return Make(t.gameObject(), d, [&t, to] {
    const float from = t.localScale().x;
    return [&t, from, to](float k) {
      Vector3 s = t.localScale();
      s.x = Mathf::LerpUnclamped(from, to, k);
      t.SetLocalScale(s);
    };
  });
}

Tween& Tweens::Move(Transform& t, Vector3 to, float d) {
  return Make(t.gameObject(), d, [&t, to] {
    const Vector3 from = t.position();
    return [&t, from, to](float k) { t.SetPosition(Vector3::LerpUnclamped(from, to, k)); };
  });
}

Tween& Tweens::LocalMove(Transform& t, Vector3 to, float d) {
  return Make(t.gameObject(), d, [&t, to] {
    const Vector3 from = t.localPosition();
    return [&t, from, to](float k) { t.SetLocalPosition(Vector3::LerpUnclamped(from, to, k)); };
  });
}

Tween& Tweens::AnchorPos(RectTransform& rt, Vector2 to, float d) {
  return Make(rt.gameObject(), d, [&rt, to] {
    const Vector2 from = rt.anchoredPosition();
    return [&rt, from, to](float k) { rt.SetAnchoredPosition(from + (to - from) * k); };
  });
}

Tween& Tweens::AnchorPosY(RectTransform& rt, float to, float d) {
  return Make(rt.gameObject(), d, [&rt, to] {
    const float from = rt.anchoredPosition().y;
    return [&rt, from, to](float k) {
      rt.SetAnchoredPosition({rt.anchoredPosition().x, Mathf::LerpUnclamped(from, to, k)});
    };
  });
}

Tween& Tweens::Fade(Graphic& g, float to, float d) {
  return Make(g.gameObject(), d, [&g, to] {
    const float from = g.alpha();
    return [&g, from, to](float k) { g.SetAlpha(Mathf::LerpUnclamped(from, to, k)); };
  });
}

Tween& Tweens::Fade(CanvasGroup& g, float to, float d) {
  return Make(g.gameObject(), d, [&g, to] {
    const float from = g.alpha();
    return [&g, from, to](float k) { g.SetAlpha(Mathf::LerpUnclamped(from, to, k)); };
  });
}

Tween& Tweens::Color(Graphic& g, engine::Color to, float d) {
  return Make(g.gameObject(), d, [&g, to] {
    const engine::Color from = g.color();
    return [&g, from, to](float k) {
      g.SetColor({Mathf::LerpUnclamped(from.r, to.r, k), Mathf::LerpUnclamped(from.g, to.g, k),
                  Mathf::LerpUnclamped(from.b, to.b, k), Mathf::LerpUnclamped(from.a, to.a, k)});
    };
  });
}

Tween& Tweens::Value(float from, float to, float d, std::function<void(float)> set, const Object* owner) {
  auto t = std::make_shared<Tween>();
  t->duration_ = std::max(0.f, d);
  t->capture_ = [from, to, set] {
    return [from, to, set](float k) { set(Mathf::LerpUnclamped(from, to, k)); };
  };
  if (owner) {
    t->targetAlive_ = owner->aliveFlag();
    t->target_ = owner;
  }
  return TweenRunner::Instance().Add(std::move(t));
}

Tween& Tweens::DelayedCall(float delay, std::function<void()> fn, bool unscaled) {
  auto t = std::make_shared<Tween>();
  t->delay_ = delay;
  t->unscaled_ = unscaled;
  t->onComplete_ = std::move(fn);
  return TweenRunner::Instance().Add(std::move(t));
}

int Tweens::Kill(const Object& target, bool complete) {
  return TweenRunner::Instance().KillTarget(&target, complete);
}

}  // namespace engine
