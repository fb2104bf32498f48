/*
 * Compares the blade's up axis with the target direction every frame and starts the animator from
 * its default state on a match.
 */
#include "game/presentation/BladeShineHandler.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Quaternion.h"
#include "engine/ui/Animator.h"

void BladeShineHandler::Start() {
  if (!bladeShineAnimator)
    engine::Debug::LogError("BladeShineHandler (" + gameObject().name() + "): bladeShineAnimator is not set");
}

void BladeShineHandler::Update() {
  // Worked out each frame, so a changed shineAngle takes effect at once.
  dotToMatchAngleDirection = engine::Quaternion::AngleAxis(shineAngle, {1, 0, 0}) * engine::Vector3{0, 0, 1};
  dot_ = engine::Vector3::Dot(transform().up(), dotToMatchAngleDirection);
  // A dot of 0.95 is about 18 degrees. Between 0 and 0.95 the flag is left alone, so wobbling
  // around the limit cannot replay the shine.
  if (dot_ > 0.95f && !shinedOnce_) {
    if (bladeShineAnimator) {
      bladeShineAnimator->SetEnabled(true);
      if (!bladeShineAnimator->defaultState.empty())
        bladeShineAnimator->Play(bladeShineAnimator->defaultState);
    }
    shinedOnce_ = true;
  } else if (dot_ < 0) {
    shinedOnce_ = false;
  }
}

void BladeShineHandler::DisableAnimatorOnEnd() {
  if (bladeShineAnimator) bladeShineAnimator->SetEnabled(false);
}
