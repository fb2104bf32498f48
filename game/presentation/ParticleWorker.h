#pragma once
// A particle burst from the object pool: a copy of the effect at pool index `selectedid`
// is activated where this object is, turned as it is, and emits 10 particles at once.
// The pool hands itself over when it starts; until then the scene's pool is looked up at
// the first burst.
//
// Editor wiring: selectedid.
#include "engine/core/Component.h"
#include "game/data/IPooler.h"

class ParticleWorker : public engine::Component, public IReferenceInjector<GameLogic::IPooler> {
 public:
  static constexpr int kBurst = 10;
  int selectedid = 0;

  void SetMeUp(GameLogic::IPooler* myReference) override { pooler = myReference; }
  void PlayParticle();

 private:
  GameLogic::IPooler* pooler = nullptr;
  bool warned = false;
};
