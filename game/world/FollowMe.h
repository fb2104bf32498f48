#pragma once
// Eases toward the followed object's position, scaled per axis, after every frame's
// updates. An axis with factor 0 is pulled toward 0, not kept.
#include "engine/core/Component.h"
#include "engine/core/Vector.h"

class FollowMe : public engine::Component {
 public:
  engine::Transform* objectToFollow = nullptr;
  engine::Vector3 folowAxes{1, 1, 1};
  float smoothFollow = 5;

  void Start() override;
  void LateUpdate();
  void SnapToPlace();
  // For good: nothing starts it again.
  void StopFollowing() { stop = true; }

 private:
  engine::Vector3 Goal() const;
  bool stop = false;
};
