#pragma once
// A box trigger volume that switches IActivatable objects on as they enter it and off as
// they leave. In the A/B variant it first reaches 1000 units deep (so everything ahead is
// on at once) and shrinks back to its authored depth over 3 s of game time.
//
// Editor wiring: a BoxCollider trigger on the same object; useCutProgressionPercentage.
#include "engine/core/Component.h"

class ABTest;
namespace engine {
class BoxCollider;
}

class ObjectActivatorHandler : public engine::Component {
 public:
  static constexpr float kVariantDepth = 1000;
  static constexpr float kSettleSeconds = 3;

  ABTest* useCutProgressionPercentage = nullptr;

  void Start() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

 private:
  engine::Routine Settle();
  engine::BoxCollider* bc = nullptr;
};
