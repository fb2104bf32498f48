#pragma once
// A cuttable target. Announces itself when it starts (the level counts its targets) and,
// when the blade first hits it, raises the global cut events that scoring answers.
//
// Editor wiring: OnCut, capMat, cutBySeparation, customScore, bonusLevelActive, multiplier,
// diamond, diamondScoree.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/ResponseList.h"
#include "game/data/ITargetable.h"
#include "game/knife/IConveyable.h"

namespace engine {
class Collider;
class ParticleSystem;
}  // namespace engine
namespace DataSystem {
class BoolValue;
class IntValue;
}  // namespace DataSystem

class KnifeTarget : public engine::Component, public ITargetable, public IConveyable {
 public:
  engine::ResponseList<> OnCut;
  std::shared_ptr<engine::Material> capMat;
  bool cutBySeparation = false;
  // Only for bonus level targets.
  int customScore = 0;
  DataSystem::BoolValue* bonusLevelActive = nullptr;
  DataSystem::IntValue* multiplier = nullptr;
  bool diamond = false;
  int diamondScoree = 10;

  void Start() override;

  void Hit() override;
  engine::Transform* GetMyTarget() override { return &transform(); }
  engine::Transform* GetMyTransform() override { return &transform(); }
  std::shared_ptr<engine::Material> GetMat() override { return capMat; }
  void PlayCOllision() { OnCut.Invoke(); }
  bool Used() const { return used; }

 private:
  engine::ParticleSystem* pWorker = nullptr;
  engine::Collider* myCollider = nullptr;
  bool used = false;
};
