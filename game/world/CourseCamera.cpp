/*
 * Eases one focus point toward the target and derives both camera position and look point from it,
 * so they move together.
 */
#include "game/world/CourseCamera.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

void CourseCamera::Start() { Require(target, "target"); }

engine::Vector3 CourseCamera::Goal(engine::Vector3 knife) const {
  return {0, knife.y * heightFollow, knife.z};
}

void CourseCamera::LateUpdate() {
  if (!target) return;
  const engine::Vector3 goal = Goal(target->transform().position());
  if (!placed_) {
    focus_ = goal;
    placed_ = true;
  } else {
    // Frame-rate independent exponential ease.
    const float k = 1.0f - std::exp(-followSharpness * engine::Time::unscaledDeltaTime());
    // Sharpness 4 and a 0.1 s frame close 1 - exp(-0.4), about 33%, of the gap.
    focus_ = focus_ + (goal - focus_) * k;
  }
  transform().SetPosition(focus_ + offset);
  transform().LookAt(focus_ + lookAhead);
}
