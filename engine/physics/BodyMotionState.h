#pragma once
// Holds the pose Bullet reads for a kinematic body each step (internal to engine/physics);
// dynamic bodies are read from Bullet directly after the step.
#include <btBulletDynamicsCommon.h>

namespace engine {

class BodyMotionState : public btMotionState {
 public:
  btTransform pose = btTransform::getIdentity();
  void getWorldTransform(btTransform& out) const override { out = pose; }
  void setWorldTransform(const btTransform& in) override { pose = in; }
};

}  // namespace engine
