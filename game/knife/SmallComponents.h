#pragma once
// Small course components: a pose follower, the bonus-stage body release, the burning
// blade at the top multiplier, the map knife's time-scale reset and a trigger relay.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/ResponseList.h"

namespace engine {
class Material;
class MeshRenderer;
class ParticleSystem;
class Transform;
}  // namespace engine

// Copies another object's pose every physics step.
class KnifeObstacleMover : public engine::Component {
 public:
  engine::Transform* target = nullptr;
  void FixedUpdate();
};

// Makes the knife's body dynamic when it enters this trigger (bonus stage).
class KnifeOffKinematicInBonus : public engine::Component {
 public:
  void OnTriggerEnter(engine::Collider& other) override;
};

// Swaps the blade to its hot material and burns while the streak is at its maximum.
class BurningKnifeHandler : public engine::Component {
 public:
  engine::ParticleSystem* burningEmmission = nullptr;
  std::shared_ptr<engine::Material> bladeHot;
  std::shared_ptr<engine::Material> bladeCold;
  engine::MeshRenderer* myBlade = nullptr;

  void Start() override;
  void OnEnable() override;
  void OnMaxMultiplier(bool on);

 private:
  void Subscribe();
  bool started_ = false;
};

class MapKnifeLerper : public engine::Component {
 public:
  void Start() override;
};

// Relays trigger enter and exit to editor responses.
class OnTriggerActions : public engine::Component {
 public:
  engine::ResponseList<> OnTriggerEnterAction;
  engine::ResponseList<> OnTriggerExitAction;
  void OnTriggerEnter(engine::Collider&) override { OnTriggerEnterAction.Invoke(); }
  void OnTriggerExit(engine::Collider&) override { OnTriggerExitAction.Invoke(); }
};

// A spinning coin: 0.75 degrees about its own up axis every physics step.
class rotateCoin : public engine::Component {
 public:
  void FixedUpdate();
};
