#pragma once
// A ground probe: after every frame it looks straight down and, on landing on new ground
// after a gap, records a checkpoint position just ahead of the hit point.
//
// Editor wiring: grounLayer, boxZHalfExtent, checkPointClearance.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Vector.h"

namespace engine {
class Transform;
}

class CheckPointRaycaster : public engine::Component {
 public:
  std::vector<engine::Vector3> checkPointPositions;
  int grounLayer = ~0;
  int64_t lastCheckInstance = 0;
  std::string raycastedObject;
  float boxZHalfExtent = 1;
  bool missed = false;
  engine::Transform* checkPointClearance = nullptr;

  void LateUpdate();
  void BoxCastForCheckPoint();
};
