#pragma once
// The knife's sounds: the flip, a knock-back, death and sticking each play one of the
// ids registered under "OnSwoosh", "OnKnockBack", "OnDie" and "OnHitGround", through the
// PlaySound beside it. It listens to the knife's events while it is enabled.
//
// Editor wiring: myIndexes.
#include "engine/core/Component.h"
#include "game/presentation/ISoundable.h"

class KnifeMover;
class KnifeCollisionChecker;

class KnifeSound : public engine::Component, public ISoundable {
 public:
  void OnEnable() override;

  void PlayOnSwoosh() { PlayNamed("OnSwoosh", Owner()); }
  void PlayOnKnockBack() { PlayNamed("OnKnockBack", Owner()); }
  void PlayOnDie() { PlayNamed("OnDie", Owner()); }
  void PlayOnHitGround() { PlayNamed("OnHitGround", Owner()); }

 private:
  std::string Owner() const { return "KnifeSound (" + gameObject().name() + ")"; }
  KnifeMover* mover = nullptr;
  KnifeCollisionChecker* collisionChecker = nullptr;
};
