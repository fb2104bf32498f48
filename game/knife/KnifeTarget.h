#pragma once
// A cuttable target. Announces itself when it starts (the level counts its targets) and,
// when the blade first hits it, raises the global cut events that scoring answers.
//
// A cut plays the target's particle effect and its sound: in the new sound mode through
// its PlaySound (the default sound or one of its sounds at random), otherwise through its
// PlaySoundClip.
//
// Editor wiring: OnCut, capMat, cutBySeparation, UseNewSound, playDefault, myIndexes,
// customScore, bonusLevelActive, multiplier, diamond, diamondScoree.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/ResponseList.h"
#include "game/data/ITargetable.h"
#include "game/knife/IConveyable.h"
#include "game/presentation/ISoundable.h"

namespace engine {
class Collider;
}  // namespace engine
class ParticleWorker;
class PlaySoundClip;
namespace DataSystem {
class BoolValue;
class IntValue;
}  // namespace DataSystem

class KnifeTarget : public engine::Component, public ITargetable, public IConveyable, public ISoundable {
 public:
  engine::ResponseList<> OnCut;
  std::shared_ptr<engine::Material> capMat;
  bool cutBySeparation = false;
  bool UseNewSound = false;
  bool playDefault = false;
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
  ParticleWorker* pWorker = nullptr;
  PlaySoundClip* psc = nullptr;
  engine::Collider* myCollider = nullptr;
  bool used = false;
};
