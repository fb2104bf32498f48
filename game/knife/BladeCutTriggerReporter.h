#pragma once
// On the blade's trigger: reports each newly touched object to the knife once, and tells
// the knife the blade is clear 0.1 s after the last physics step it touched anything.
#include <cstdint>

#include "engine/core/Component.h"

namespace engine {
class Collider;
}
namespace DataSystem {
class BoolValue;
}
class KnifeCollisionChecker;

class BladeCutTriggerReporter : public engine::Component {
 public:
  // When none is wired the value asset named "GameStarted" stands in.
  DataSystem::BoolValue* OnGameOver = nullptr;

  void Awake() override;
  void OnEnable() override;
  void OnTriggerStay(engine::Collider& other) override;

  bool Collision() const { return collision; }

 private:
  void ResetContact();

  KnifeCollisionChecker* kcc = nullptr;
  int64_t instanceId = 0;
  bool collision = false;
  engine::Collider* myColider = nullptr;
};
