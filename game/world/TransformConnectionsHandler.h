#pragma once
// On the root of every course piece: the point where the next piece begins. A piece
// without its connection point gives its own position (one log line), so the chain never
// reads a dangling transform.
#include "engine/core/Component.h"
#include "engine/core/Vector.h"

class TransformConnectionsHandler : public engine::Component {
 public:
  engine::Transform* connetion = nullptr;

  void Awake() override;
  engine::Vector3 GetMyTransformConnection() const;
};
