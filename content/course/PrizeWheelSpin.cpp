/*
 * Each Update adds speed times frame time to the angle: 70 degrees per second over 0.02 s gives
 * 1.4.
 */
#include "content/course/PrizeWheelSpin.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace content::course {

void PrizeWheelSpin::Update() {
  const engine::Vector3 e = transform().localEulerAngles();
  transform().SetLocalEulerAngles({e.x, e.y, e.z + degreesPerSecond * engine::Time::deltaTime()});
}

}  // namespace content::course
