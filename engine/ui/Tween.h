#pragma once
// Tweens: a value eased from where it is when the tween starts (after its delay) to a
// target over a duration, on game time or on unscaled time (which runs while the time
// scale is 0). A tween dies with its target object, without calling on-complete.
// Builders return the tween for chaining:
//   Tweens::Scale(t, {1.2f, 1.2f, 1}, 0.3f).SetDelay(0.5f).SetUpdate(true).OnComplete(fn);
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Vector.h"

namespace engine {

class Transform;
class RectTransform;
class Graphic;
class CanvasGroup;

enum class Ease { Linear, InQuad, OutQuad, InOutQuad, OutCubic, InOutSine, OutBack };
float Evaluate(Ease e, float t);

class Tween {
 public:
  using Start = std::function<void()>;
  // Called at each step with the eased progress in [0, 1] (more for overshooting eases).
  using Apply = std::function<void(float)>;

  Tween& SetDelay(float seconds) {
    delay_ = seconds;
    return *this;
  }
  // True: unscaled time.
  Tween& SetUpdate(bool unscaled) {
    unscaled_ = unscaled;
    return *this;
  }
  Tween& SetEase(Ease e) {
    ease_ = e;
    return *this;
  }
  Tween& OnStart(std::function<void()> fn) {
    onStart_ = std::move(fn);
    return *this;
  }
  Tween& OnComplete(std::function<void()> fn) {
    onComplete_ = std::move(fn);
    return *this;
  }
  // Stops it; with `complete` it jumps to the end and calls on-complete.
  void Kill(bool complete = false);
  bool isActive() const { return !dead_; }
  bool started() const { return started_; }
  float elapsed() const { return elapsed_; }
  float duration() const { return duration_; }
  std::weak_ptr<Tween> weak() const { return self_; }

 private:
  friend class TweenRunner;
  friend struct Tweens;
  // `capture` reads the start value and returns the applier.
  std::function<Apply()> capture_;
  Apply apply_;
  std::shared_ptr<const bool> targetAlive_;
  const void* target_ = nullptr;
  float duration_ = 0, delay_ = 0, elapsed_ = 0, waited_ = 0;
  bool unscaled_ = false, started_ = false, dead_ = false;
  Ease ease_ = Ease::OutQuad;
  std::function<void()> onStart_, onComplete_;
  std::weak_ptr<Tween> self_;
  void Step(float dt);
};

// Advances every tween once per frame (after Update). Lives on a persistent object made
// on first use.
class TweenRunner : public Component {
 public:
  static TweenRunner& Instance();
  void LateUpdate();
  Tween& Add(std::shared_ptr<Tween> t);
  // Kills the tweens of one target (a game object), optionally completing them.
  int KillTarget(const void* target, bool complete);
  size_t activeCount() const { return tweens_.size() + adding_.size(); }

 private:
  std::vector<std::shared_ptr<Tween>> tweens_, adding_;
  static inline Ref<TweenRunner> current_;
};

struct Tweens {
  static Tween& Scale(Transform& t, Vector3 to, float duration);
  static Tween& ScaleX(Transform& t, float to, float duration);
  // World position.
  static Tween& Move(Transform& t, Vector3 to, float duration);
  static Tween& LocalMove(Transform& t, Vector3 to, float duration);
  static Tween& AnchorPos(RectTransform& rt, Vector2 to, float duration);
  static Tween& AnchorPosY(RectTransform& rt, float to, float duration);
  static Tween& Fade(Graphic& g, float to, float duration);
  static Tween& Fade(CanvasGroup& g, float to, float duration);
  static Tween& Color(Graphic& g, engine::Color to, float duration);
  // A float from `from` to `to` handed to `set` each step.
  static Tween& Value(float from, float to, float duration, std::function<void(float)> set,
                      const Object* owner = nullptr);
  // Waits, then calls `fn` (a delayed call as a tween).
  static Tween& DelayedCall(float delay, std::function<void()> fn, bool unscaled = false);
  // DOKill on an object: stops every tween whose target is that object.
  static int Kill(const Object& target, bool complete = false);

 private:
  static Tween& Make(const Object& owner, float duration, std::function<Tween::Apply()> capture);
  // One property of `owner`'s object: `get` reads the start value when the tween starts,
  // `set` writes the eased value each step.
  template <class V, class Get, class Set>
  static Tween& Property(const Object& owner, float duration, V to, Get get, Set set);
};

}  // namespace engine
