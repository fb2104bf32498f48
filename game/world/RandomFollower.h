#pragma once
// Something that can be taken along by a follower target (a pickup trailing the knife).
// Once set up it is a dynamic body that eases toward the followed object plus an offset;
// with `offsetYesNO` the offset wanders to a new point of the unit ball every 1 to 3 s.
//
// Editor wiring: myRigid.
#include "engine/core/Component.h"
#include "engine/core/Vector.h"

namespace engine {
class Rigidbody;
}

class IRandomFollowable {
 public:
  virtual ~IRandomFollowable() = default;
  virtual bool Taken() const = 0;
  virtual void SetupFollower(engine::Transform* followMe, bool offsetYesNO) = 0;
  virtual engine::Transform* GetMyTransform() = 0;
};

class RandomFollower : public engine::Component, public IRandomFollowable {
 public:
  engine::Rigidbody* myRigid = nullptr;
  engine::Transform* followObject = nullptr;
  float followSpeed = 5;
  float offsetMagnitude = 0.2f;
  bool taken = false;

  bool Taken() const override { return taken; }
  void SetupFollower(engine::Transform* followMe, bool offsetYesNO) override;
  engine::Transform* GetMyTransform() override { return &transform(); }
  void Update();
  engine::Vector3 offset() const { return offset_; }

 private:
  engine::Routine Wander();
  engine::Vector3 offset_{};
};
