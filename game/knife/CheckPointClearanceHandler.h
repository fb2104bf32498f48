#pragma once
// A trigger that reports a checkpoint just above itself while something solid of the
// course rests in it, at most once per `interval` of game time.
#include "engine/core/Component.h"
#include "engine/core/Vector.h"

class CheckPointClearanceHandler : public engine::Component {
 public:
  float interval = 0.6f;
  engine::Vector3 lastCheckPoint{};

  void OnTriggerStay(engine::Collider& other) override;

 private:
  float nextReport = -1;
};
