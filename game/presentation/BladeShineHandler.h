#pragma once
// Sweeps a shine over the blade when its up axis points close to a set direction (world
// forward turned shineAngle degrees about world x): once per pass, since the blade must
// turn away (below a right angle) before it can shine again.
//
// Editor wiring: bladeShineAnimator, shineAngle.
#include "engine/core/Component.h"
#include "engine/core/Vector.h"

namespace engine {
class Animator;
}

class BladeShineHandler : public engine::Component {
 public:
  engine::Animator* bladeShineAnimator = nullptr;
  float shineAngle = 0;

  void Start() override;
  void Update();
  // The end of the shine animation.
  void DisableAnimatorOnEnd();

  bool shinedOnce() const { return shinedOnce_; }
  float dot() const { return dot_; }

 private:
  engine::Vector3 dotToMatchAngleDirection{0, 0, 1};
  bool shinedOnce_ = false;
  float dot_ = 0;
};
