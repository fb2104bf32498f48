#pragma once
// Turns the prize wheel about the course's axis (z) at a steady rate, on game time.
#include "engine/core/Component.h"

namespace content::course {

class PrizeWheelSpin : public engine::Component {
 public:
  float degreesPerSecond = 60;

  void Update();
};

}  // namespace content::course
