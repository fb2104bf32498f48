#pragma once
// Carries whatever conveyable rests on it, by moving transforms directly (a stuck,
// kinematic knife rides along too). Each frame moves what the last frame's snapshot found,
// then takes a new snapshot.
//
// Editor wiring: conveyorDirection, conveyorSpeed, layer, overlapBoxCoefficient,
// overLapBoxOffset, yOverlapOffsetPosition.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Vector.h"

class IConveyable;
namespace engine {
class Transform;
}

class ConveyorBelt : public engine::Component {
 public:
  engine::Vector3 conveyorDirection{0, 0, 1};
  float conveyorSpeed = 1;
  // Held weakly: a carried piece may be destroyed between two frames.
  std::vector<engine::Ref<engine::GameObject>> activeTransforms;
  int layer = ~0;
  bool conveyorBeltStop = false;
  float overlapBoxCoefficient = 1.3f;
  engine::Vector3 overLapBoxOffset{};
  float yOverlapOffsetPosition = 0;

  void Update();
  void STOP() { conveyorBeltStop = true; }
  // Valid until the next frame's snapshot.
  const std::vector<IConveyable*>& Conveyables() const { return conveyables; }

 private:
  std::vector<IConveyable*> conveyables;
};
