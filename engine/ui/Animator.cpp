/*
 * Runs one named state at a time against a clock in seconds. Update feeds scaled frame time to
 * Advance, which fires crossed events, moves or ends the clock and has ApplyPose write the result.
 * Play sets the clock and poses at once, without waiting for an Update.
 */
#include "engine/ui/Animator.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Animator::AddState(AnimationState s) {
  // The key is copied first because s is moved from; adding a name again replaces its state.
  std::string name = s.name;
  states_[name] = std::move(s);
}

void Animator::Play(const std::string& name, float normalizedTime) {
  auto it = states_.find(name);
  if (it == states_.end()) {
    Debug::LogWarning("Animator on " + gameObject().name() + " has no state " + name);
    return;
  }
  current_ = name;
  time_ = std::max(0.f, normalizedTime) * it->second.length;
  playing_ = true;
  ApplyPose();
}

float Animator::normalizedTime() const {
  auto it = states_.find(current_);
  return it == states_.end() || it->second.length <= 0 ? 0 : time_ / it->second.length;
}

void Animator::OnEnable() {
  if (!defaultState.empty()) Play(defaultState, 0);
}

void Animator::Update() {
  Advance((useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime()) * speed);
}

void Animator::Advance(float dt) {
  // A speed of zero or below therefore holds the pose.
  if (!playing_ || dt <= 0) return;
  auto it = states_.find(current_);
  if (it == states_.end()) return;
  const AnimationState& s = it->second;
  const std::string name = current_;
  const float before = time_;
  float after = time_ + dt;
  // The floor also keeps the loop below advancing when a state has zero length.
  const float len = std::max(1e-4f, s.length);
  // Events crossed in (before, after], including across loop wraps.
  for (float base = std::floor(before / len) * len; base < after; base += len) {
    // With length 2, going from 1.5 to 2.5 visits bases 0 and 2: events at 1.8 and 0.3 fire, and a
    // looping clock wraps to 0.5.
    for (const auto& [t, fn] : s.events) {
      const float at = base + t;
      if (at > before && at <= after && fn) fn();
      if (current_ != name || !playing_) return;  // an event switched state
    }
    if (!s.loop) break;
  }
  if (!s.loop && after >= len) {
    time_ = len;
    playing_ = false;
    ApplyPose();
    // Raised last, so a listener can Play another state without it being overwritten here.
    onStateEnd.Invoke(name);
    return;
  }
  time_ = s.loop ? std::fmod(after, len) : after;
  ApplyPose();
}

void Animator::ApplyPose() {
  auto it = states_.find(current_);
  if (it == states_.end()) return;
  const AnimationState& s = it->second;
  if (s.scale) transform().SetLocalScale(s.scale(time_));
  if (s.position) {
    const Vector3 p = s.position(time_);
    if (auto* rt = GetComponent<RectTransform>())
      rt->SetAnchoredPosition({p.x, p.y});
    else
      transform().SetLocalPosition(p);
  }
  if (s.alpha) {
    const float a = s.alpha(time_);
    if (auto* g = GetComponent<CanvasGroup>())
      g->SetAlpha(a);
    else if (auto* gr = GetComponent<Graphic>())
      gr->SetAlpha(a);
  }
}

}  // namespace engine
