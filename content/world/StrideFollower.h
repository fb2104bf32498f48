#pragma once
// Keeps an object level with a target's z in strides: a trigger volume that moved every
// step would be swept against the whole course every step.
#include "engine/core/Component.h"

namespace content::world {

class StrideFollower : public engine::Component {
 public:
  engine::Transform* target = nullptr;
  float stride = 6;

  void LateUpdate();
};

}  // namespace content::world
